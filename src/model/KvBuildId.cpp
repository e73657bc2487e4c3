// Placed objects of the home city: grid geometry, server records and road shapes.
#include "model/KvBuildId.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvString.h"
#include "model/KvBuildRes.h"
#include "model/KvHomeInfo.h"
#include "model/ReportFields.h"
#include "model/UserData.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Korvane {

namespace {

// Keeps a placed object's footprint, grid cell and production state in step with dragging and with
// the server's records. A drag goes through setPt for the footprint, moveTarge to find the snapped
// cell and moveOverAndJust to settle there. The read methods take a JSON array text, let readPlace
// set the id and cell, then add what their kind of object needs. For roads, initSideRoad clears
// the side marks, which are then set from outside before setRoadId turns them into a shape.
bool isOdd(int n) {
    return n % 2 != 0;
}

// Road shape offset by the marked sides (bit k for side k).
constexpr int kRoadOffsets[16] = {10, 9, 6, 5, 7, 1, 2, 15, 8, 4, 0, 14, 3, 13, 12, 11};

} // namespace

void KvBuildId::init() {
    // The base part is reset first, then each field added here, so a reused object keeps no timer
    // or side mark.
    KvSurfaceId::init();
    serverId = 0;
    for (int i = 0; i < 4; ++i) {
        spare[i] = touchRect[i] = sideCells[i] = eng::Point();
        roadSides[i] = 0;
    }
    grabOffset = target = eng::Point();
    targetCol = targetRow = 0;
    roadCount = dragging = dropRefused = 0;
    level = 0;
    timerLength = localEnd = produced = 0;
    state = Idle;
    timeUp = 0;
    plannedAmount = 0;
    start = end = 0;
    levelRecord = nullptr;
    // The product is held by value and needs its own reset; levelRecord is not owned, so only the
    // pointer is dropped.
    product.init();
}

// The footprint geometry depends on this, so res must be set before setPt, or the diamond is that
// of a single tile.
int KvBuildId::size() const {
    return res && res->size > 0 ? res->size : 1;
}

void KvBuildId::setPt(const eng::Point& p) {
    const float s = static_cast<float>(size());
    corners[Bottom] = p;
    corners[Left] = eng::Point(p.x - s * kHalfTile, p.y + s * kRowStep);
    corners[Top] = eng::Point(p.x, p.y + s * kHalfTile);
    corners[Right] = eng::Point(p.x + s * kHalfTile, p.y + s * kRowStep);
}

eng::Point KvBuildId::getCenterPt() const {
    return eng::Point((corners[Bottom].x + corners[Top].x) / 2, (corners[Bottom].y + corners[Top].y) / 2);
}

// Builds an upright box around the diamond, a half tile wider on the left and right and a row step
// taller at the top and bottom. It works from the corners, so it must run after setPt.
void KvBuildId::setTouchPt() {
    touchRect[0] = eng::Point(corners[Left].x - kHalfTile, corners[Bottom].y - kRowStep);
    touchRect[1] = eng::Point(corners[Left].x - kHalfTile, corners[Top].y + kRowStep);
    touchRect[2] = eng::Point(corners[Right].x + kHalfTile, corners[Top].y + kRowStep);
    touchRect[3] = eng::Point(corners[Right].x + kHalfTile, corners[Bottom].y - kRowStep);
}

eng::Point KvBuildId::snapToGrid(const eng::Point& p, int size, int* row) {
    const double y = std::trunc(p.y / kRowStep) * kRowStep;
    // Rows are counted from the top of the map down. The anchor is the bottom corner, so the extra
    // height of a larger object is added to y to get the row of its topmost tile.
    const int r =
        static_cast<int>(std::trunc((MAP_SIZE.height - (y + (size - 1) * kHalfTile)) / kRowStep - 1));
    const int h = static_cast<int>(std::trunc(p.x / kHalfTile));
    double x = h * kHalfTile;
    // Neighbouring rows are shifted by half a tile, so row and half-tile step must be both odd or
    // both even: row 3 with step 4 moves right to step 5.
    if (isOdd(r) != isOdd(h)) x += kHalfTile;
    if (row) *row = r;
    return eng::Point(static_cast<float>(x), static_cast<float>(y));
}

eng::Point KvBuildId::getGZPoint(const eng::Point& p) const {
    const eng::Point a = anchor();
    if (std::fabs(p.x - a.x) < kHalfTile && std::fabs(p.y - a.y) < kRowStep) return eng::Point();
    return snapToGrid(p, size(), nullptr);
}

bool KvBuildId::moveTarge() {
    target = snapToGrid(anchor(), size(), &targetRow);
    // Odd rows start half a tile to the right; taking that off first makes both kinds of row count
    // columns from the same edge.
    targetCol =
        static_cast<int>(std::trunc((isOdd(targetRow) ? target.x - kHalfTile : target.x) / kTileWidth));
    return targetCol != col || targetRow != row;
}

// Relies on target, targetCol and targetRow from the last moveTarge, so that call must come first.
void KvBuildId::moveOverAndJust() {
    setPt(target);
    col = targetCol;
    row = targetRow;
    for (eng::Point& p : spare)
        p = eng::Point();
    dragging = 0;
    // Rows further down the map get a higher order: size 2 in row 10 gives 12 above the base.
    zOrder = size() + targetRow + kZOrderBase;
}

// Snaps the anchor afresh and changes nothing in the object, so a position can be tested in the
// middle of a drag.
void KvBuildId::getJustPt(eng::Point out[4]) const {
    const eng::Point p = snapToGrid(anchor(), size(), nullptr);
    const float s = static_cast<float>(size());
    out[Bottom] = eng::Point(p.x, p.y + 0.25f);
    out[Left] = eng::Point(p.x - s * kHalfTile + 0.5f, p.y + s * kRowStep);
    out[Top] = eng::Point(p.x, p.y + s * kHalfTile - 0.25f);
    out[Right] = eng::Point(p.x + s * kHalfTile - 0.5f, p.y + s * kRowStep);
}

void KvBuildId::readPlace(const eng::Array* record) {
    serverId = static_cast<uint32_t>(ReportFields::number(record, 0));
    const int c = ReportFields::number(record, 1);
    const int r = ReportFields::number(record, 2);
    const int kind = ReportFields::number(record, 3);
    // A negative column or row keeps the present one.
    if (c >= 0) col = c;
    if (r >= 0) row = r;
    // The sign test comes first, so a negative kind keeps the id without a warning.
    if (kind >= 0 && !buildingTemplateId(kind, id))
        eng::logWarning("KvBuildId", "home city: building kind %d out of range", kind);
}

void KvBuildId::readFunc(const char* text) {
    eng::Array* record = KvJsonParser::readJsonArray(text);
    readPlace(record);
    const int lv = ReportFields::number(record, 4);
    if (lv >= 0) level = static_cast<uint16_t>(lv);
    // Needs the id that readPlace has just set, and replaces the level from the record.
    if (id == kMainBuilding) level = static_cast<uint16_t>(UserData::instance()->getLv());
    const int busy = ReportFields::number(record, 6);
    if (busy == 1) {
        // Depends on the level read above: a busy object at level 0 is being built for the first
        // time, one at a higher level is being upgraded.
        state = level != 0 ? Upgrading : Building;
    } else {
        state = Idle;
    }
    const int timerStart = ReportFields::number(record, 7);
    // Comes after the busy check, because product text other than "0" replaces the state set there
    // with Producing.
    if (timerStart >= 0)
        setProductInfo(timerStart, ReportFields::number(record, 8), ReportFields::text(record, 9));
}

void KvBuildId::readRoad(const char* text) {
    eng::Array* record = KvJsonParser::readJsonArray(text);
    readPlace(record);
    const int connected = ReportFields::number(record, 4);
    if (connected >= 0) joined = connected;
    // Element 4 of a road record is the joined value, not a level, so the level is fixed.
    level = 1;
}

void KvBuildId::readShow(const char* text) {
    readPlace(KvJsonParser::readJsonArray(text));
    level = 1;
}

void KvBuildId::setProductInfo(int startTime, int endTime, const char* productText) {
    start = startTime;
    end = endTime;
    // The times are already stored, but the state stays as it was, so an upgrading building
    // remains Upgrading.
    if (!productText || std::strcmp(productText, "0") == 0) return;
    // "-1" still starts production, with the product numbers already held.
    if (std::strcmp(productText, "-1") != 0) {
        // The server's order: resource, capacity, seconds per step, amount per step.
        std::vector<std::string> parts;
        // "3:500:60:10" gives out1 = 3, out4 = 500, out2 = 60 and out3 = 10. A shorter text leaves
        // the later numbers unchanged.
        spliteStr(productText, parts, ':');
        if (parts.size() > 0) product.out1 = static_cast<uint16_t>(replyToInt(parts[0].c_str()));
        if (parts.size() > 1) product.out4 = static_cast<uint32_t>(replyToInt(parts[1].c_str()));
        if (parts.size() > 2) product.out2 = static_cast<uint16_t>(replyToInt(parts[2].c_str()));
        if (parts.size() > 3) product.out3 = static_cast<uint16_t>(replyToInt(parts[3].c_str()));
    }
    state = Producing;
}

void KvBuildId::initSideRoad() {
    // Column 5 in even row 4 has neighbour columns 4 and 5; in odd row 3 they are 5 and 6.
    const int c = isOdd(row) ? col : col - 1;
    const int d = c + 1;
    sideCells[0] = eng::Point(static_cast<float>(c), static_cast<float>(row - 1));
    sideCells[1] = eng::Point(static_cast<float>(d), static_cast<float>(row - 1));
    sideCells[2] = eng::Point(static_cast<float>(d), static_cast<float>(row + 1));
    sideCells[3] = eng::Point(static_cast<float>(c), static_cast<float>(row + 1));
    for (uint8_t& side : roadSides)
        side = 0;
    roadCount = 0;
}

bool KvBuildId::roadAtBulidSide(const KvBuildId* road) const {
    if (!road) return false;
    for (int k = 0; k < 4; ++k) {
        const eng::Point& a = corners[k];
        const eng::Point& b = corners[(k + 1) % 4];
        for (int m = 0; m < 4; ++m) {
            const eng::Point& p = road->corners[m];
            const eng::Point& q = road->corners[(m + 1) % 4];
            // Both ends of a road edge must lie on the same building edge, so touching at one
            // corner is not enough. Testing points against the line also lets a short road edge
            // match part of a longer building edge.
            if (KvNodeHelper::pointInLine(a, b, p) && KvNodeHelper::pointInLine(a, b, q)) return true;
        }
    }
    return false;
}

void KvBuildId::setRoadId() {
    // Keeps the grade of the current id; an id up to 188200 falls into the first grade, so this is
    // meant for ids that pass isRoad.
    const int base = id > 188300 ? 188301 : id > 188200 ? 188201 : 188101;
    int mask = 0;
    for (int k = 0; k < 4; ++k) {
        if (roadSides[k]) mask |= 1 << k;
    }
    // With id 188205 and sides 0 and 2 marked, the mask is 1 + 4 = 5, the offset 1 and the new id
    // 188202. The offsets use 0 to 15 once each, so the result stays within its grade's sixteen
    // ids.
    id = base + kRoadOffsets[mask];
}

bool KvBuildId::isRoad() const {
    return (id >= 188101 && id <= 188116) || (id >= 188201 && id <= 188216) || (id >= 188301 && id <= 188316);
}

bool KvBuildId::isFuncBulid() const {
    // Without a description the type is unknown and the answer is false, so res must be set before
    // asking.
    if (!res) return false;
    const int t = res->type;
    return t == 1 || t == 3 || t == 6 || t == 11 || t == 12;
}

} // namespace Korvane
