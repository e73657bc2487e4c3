// The home city model: the map file, the default city, the server's building blocks and build queue,
// the road shapes and clearing. Kinds and levels are described in KvHomeInfoDescriptions.cpp, the
// city's geometric questions in KvHomeInfoGrid.cpp. Main thread only.
#include "model/KvHomeInfo.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvByteReader.h"
#include "model/ReportFields.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace Korvane {

// The grid stays 0 x 0 until loadMapData accepts a file. Until then isInsideMap refuses every
// cell, so the map has to be loaded before any buildings are read.
int MAP_WIDTH = 0;
int MAP_HEIGHT = 0;
eng::Size MAP_SIZE;

namespace {

// A file found through the search, so a downloaded copy wins over the packaged one.
bool readAsset(const char* name, std::string& out) {
    eng::FileUtils* files = eng::FileUtils::instance();
    const std::string path = files->fullPathForFilename(name);
    std::vector<unsigned char> data;
    if (path.empty() || !files->getData(path, data)) {
        eng::logWarning("KvHomeInfo", "home city: %s cannot be read", name);
        return false;
    }
    out.assign(data.begin(), data.end());
    return true;
}

// The "info" records of one building block of a reply, each a JSON array text.
eng::Array* blockRecords(eng::Dictionary* reply, const char* member) {
    const KvString* block = ReportFields::member(reply, member);
    // A reply without the block gives an empty array, not null, so callers can loop over the
    // result directly.
    if (!block) return eng::Array::create();
    return KvJsonParser::readJsonArray(
        ReportFields::text(KvJsonParser::readJsonObject(block->getCString()), "info"));
}

// The first element of a functional or road record is the server id, read here to find the object
// before the whole record is read into it.
int firstNumber(const char* record) {
    return ReportFields::number(KvJsonParser::readJsonArray(record), 0);
}

// A record that would put an object outside the grid keeps the object's old cell.
void keepInsideMap(KvBuildId* object, int oldCol, int oldRow) {
    if (KvHomeInfo::isInsideMap(object->col, object->row)) return;
    eng::logWarning("KvHomeInfo", "home city: cell (%d, %d) of object %u is outside the map", object->col,
                    object->row, object->serverId);
    object->col = oldCol;
    object->row = oldRow;
}

} // namespace

// Odd rows are shifted right by half a tile, which makes the staggered grid. Rows count down from
// the top while y grows upward: row 0 lies one row step below the map's top edge and the last row
// at y 0.
eng::Point nodeToPoint(int col, int row) {
    float x = col * kTileWidth;
    if (row % 2 != 0) x += kHalfTile;
    return eng::Point(x, MAP_SIZE.height - (row + 1) * kRowStep);
}

std::string stringReplace(const std::string& text, const std::string& from, const std::string& to) {
    // An empty search text is found at every position, so the loop would never end.
    if (from.empty()) return text;
    std::string out = text;
    std::size_t at = out.find(from);
    while (at != std::string::npos) {
        out.replace(at, from.size(), to);
        // The search goes on behind the inserted text, so replacing "a" with "aa" ends instead of
        // matching its own output.
        at = out.find(from, at + to.size());
    }
    return out;
}

KvHomeInfo* KvHomeInfo::getHomeInfo() {
    static KvHomeInfo* s_instance = new KvHomeInfo();
    return s_instance;
}

KvHomeInfo::KvHomeInfo() {
    // Files the resource update unpacked win over the packaged ones.
    eng::FileUtils* files = eng::FileUtils::instance();
    const std::string downloaded = files->getWritablePath() + "brovRes";
    const std::vector<std::string>& paths = files->getSearchPaths();
    if (std::find(paths.begin(), paths.end(), downloaded) == paths.end()) {
        files->addSearchPath(downloaded, true);
        // Tables missing from the package may be among the downloaded files.
        KvTextManage::instance()->onFilesChanged();
    }
    // The search path must be in place by now, because LoadBuildCartoon finds its file through it.
    loadcate();
    LoadBuildCartoon();
}

bool KvHomeInfo::isInsideMap(int col, int row) {
    return col >= 0 && row >= 0 && col < MAP_WIDTH && row < MAP_HEIGHT;
}

// ---- map file and initial buildings ----

bool KvHomeInfo::load() {
    std::string bytes;
    if (!readAsset("map.md", bytes)) return false;
    return loadMapData(bytes.data(), bytes.size());
}

// The file holds width and height, then two layers of width x height 32-bit values stored row by
// row. Only the second layer is used, and its values become landform objects.
bool KvHomeInfo::loadMapData(const void* data, std::size_t size) {
    KvByteReader* reader = KvByteReader::create(data, size);
    if (!reader) return false;
    int32_t width = 0;
    int32_t height = 0;
    if (!reader->readInt32(width) || !reader->readInt32(height) || width <= 0 || height <= 0) {
        eng::logWarning("KvHomeInfo", "map file: bad grid size");
        return false;
    }
    const uint64_t cells = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    // Eight bytes per cell cover both layers, so a 10 x 10 grid needs 800 bytes after the header.
    // The reads below rely on this check and ignore their results.
    if (cells * 8 > reader->remaining()) {
        eng::logWarning("KvHomeInfo", "map file: %d x %d cells announced, %zu bytes present", width, height,
                        reader->remaining());
        return false;
    }
    // The globals change only after the checks, so a refused file leaves the earlier grid
    // standing. They must be set before place, which computes positions from MAP_SIZE.
    MAP_WIDTH = width;
    MAP_HEIGHT = height;
    MAP_SIZE = eng::Size(width * kTileWidth, height * kRowStep);

    reader->skip(static_cast<std::size_t>(cells) * 4);
    std::set<int> kinds;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            int32_t value = 0;
            reader->readInt32(value);
            // Values from 1 to kLandformMaxId name a landform kind; 0 and anything larger create
            // no object.
            if (value < 1 || value > kLandformMaxId) continue;
            auto* tile = new KvBuildId();
            tile->id = value;
            tile->col = col;
            tile->row = row;
            m_objects.emplace_back(tile);
            kinds.insert(value);
        }
    }
    // The kinds are loaded first because place looks up each object's description.
    loadLandform(kinds);
    for (auto& object : m_objects)
        place(object.get());
    m_mapLoaded = true;
    return true;
}

bool KvHomeInfo::loadbuild(const char* fileName) {
    std::string text;
    if (!readAsset(fileName, text)) return false;
    loadbuildText(text);
    return true;
}

// Entries are split at '|' and each is "kind,column,row": "12,3,4" puts kind 12 at column 3, row
// 4. An entry without exactly three parts is dropped silently, one with a bad kind or cell with a
// warning.
void KvHomeInfo::loadbuildText(const std::string& text) {
    std::vector<std::string> entries;
    spliteStr(text.c_str(), entries, '|');
    std::set<int> kinds;
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        spliteStr(entry.c_str(), parts, ',');
        if (parts.size() != 3) continue;
        // Held by a unique_ptr so that a refused entry is freed on continue; append takes over
        // ownership at the end.
        auto object = std::make_unique<KvBuildId>();
        if (!buildingTemplateId(replyToInt(parts[0].c_str()), object->id)) {
            eng::logWarning("KvHomeInfo", "builds: kind %s out of range", parts[0].c_str());
            continue;
        }
        object->col = replyToInt(parts[1].c_str());
        object->row = replyToInt(parts[2].c_str());
        if (!isInsideMap(object->col, object->row)) {
            eng::logWarning("KvHomeInfo", "builds: cell (%d, %d) is outside the map", object->col,
                            object->row);
            continue;
        }
        object->level = 1;
        // Roads are left out here because arrayRoad settles their id later, from their neighbours.
        if (!object->isRoad()) kinds.insert(object->id);
        append(object.release());
    }
    // The order matters: placeBuildings looks up the descriptions that loadBuild brings in, and
    // arrayRoad needs every road of the list already appended.
    loadBuild(kinds);
    placeBuildings();
    arrayRoad();
}

// m_objects owns the object, and m_roads only points to it.
void KvHomeInfo::append(KvBuildId* object) {
    m_objects.emplace_back(object);
    if (object->isRoad()) m_roads.push_back(object);
}

void KvHomeInfo::place(KvBuildId* object) {
    object->res = getBuildRes(object->id);
    const int s = object->size();
    eng::Point anchor = nodeToPoint(object->col, object->row);
    // The anchor drops half a tile for each unit of size above 1, so an object of size 3 sits two
    // half tiles lower than one of size 1 in the same cell.
    anchor.y -= (s - 1) * kHalfTile;
    // The draw order grows with row and size: size 2 in row 5 gets kZOrderBase + 7.
    object->zOrder = s + object->row + kZOrderBase;
    object->setPt(anchor);
}

void KvHomeInfo::placeBuildings() {
    for (auto& object : m_objects) {
        KvBuildId* b = object.get();
        // Landforms were placed by loadMapData, and roads are placed by arrayRoad once their shape
        // is known.
        if (b->id <= kLandformMaxId || b->isRoad()) continue;
        b->res = getBuildRes(b->id);
        // Level 0 takes the attributes of level 1.
        b->levelRecord = getBuildAttriRes(b->id, b->level ? b->level : 1);
        place(b);
    }
}

// ---- server blocks ----

void KvHomeInfo::readbuildJosn(const char* text) {
    eng::Dictionary* reply = KvJsonParser::readJsonObject(text);
    std::set<int> kinds;
    // One reader serves all three blocks, with the member function choosing the record format. A
    // true collect gathers the kind for loadBuild; false marks a road, which goes into m_roads
    // instead. Objects outside the map are freed and skipped.
    auto readNew = [&](eng::Ref* item, void (KvBuildId::*read)(const char*), bool collect) {
        auto object = std::make_unique<KvBuildId>();
        (object.get()->*read)(ReportFields::text(item));
        if (!isInsideMap(object->col, object->row)) {
            eng::logWarning("KvHomeInfo", "home city: object %u at (%d, %d) is outside the map",
                            object->serverId, object->col, object->row);
            return;
        }
        if (collect) kinds.insert(object->id);
        KvBuildId* placed = object.release();
        m_objects.emplace_back(placed);
        if (!collect) m_roads.push_back(placed);
    };
    for (eng::Ref* item : *blockRecords(reply, "Build|upFuncBuild"))
        readNew(item, &KvBuildId::readFunc, true);
    for (eng::Ref* item : *blockRecords(reply, "Build|upRoadBuild"))
        readNew(item, &KvBuildId::readRoad, false);
    for (eng::Ref* item : *blockRecords(reply, "Build|upShowBuild"))
        readNew(item, &KvBuildId::readShow, true);
    loadBuild(kinds);
    placeBuildings();
    arrayRoad();
}

// Updates a known functional building in place from the first record only, matched by server id.
// Returns null when the reply has no record or no building has that id.
KvBuildId* KvHomeInfo::UpFuncBuild(const char* text) {
    eng::Array* records = blockRecords(KvJsonParser::readJsonObject(text), "Build|upFuncBuild");
    if (records->empty()) return nullptr;
    const char* record = ReportFields::text(records->objectAtIndex(0));
    KvBuildId* building = getBuildByBid(static_cast<uint32_t>(firstNumber(record)), 1);
    if (!building) return nullptr;
    const int oldCol = building->col;
    const int oldRow = building->row;
    building->readFunc(record);
    keepInsideMap(building, oldCol, oldRow);
    return building;
}

bool KvHomeInfo::readbuildInfo(KvBuildId* building, const char* text, int kind) {
    if (!building) return false;
    const char* member = kind == 1   ? "Build|upFuncBuild"
                         : kind == 2 ? "Build|upRoadBuild"
                         : kind == 3 ? "Build|upShowBuild"
                                     : nullptr;
    // A kind other than 1, 2 or 3 changes nothing.
    if (!member) return false;
    eng::Array* records = blockRecords(KvJsonParser::readJsonObject(text), member);
    if (records->empty()) return false;
    const int oldCol = building->col;
    const int oldRow = building->row;
    if (kind == 1) {
        building->readFunc(ReportFields::text(records->objectAtIndex(0)));
    } else if (kind == 2) {
        // The level is set before the road records are read, and each record is read into the same
        // object in turn. The records are not matched by server id; the caller chooses the
        // building.
        building->level = 1;
        for (eng::Ref* item : *records)
            building->readRoad(ReportFields::text(item));
    } else {
        building->readShow(ReportFields::text(records->objectAtIndex(0)));
    }
    keepInsideMap(building, oldCol, oldRow);
    return true;
}

void KvHomeInfo::readAllRoad(const char* text) {
    for (eng::Ref* item : *blockRecords(KvJsonParser::readJsonObject(text), "Build|upRoadBuild")) {
        const char* record = ReportFields::text(item);
        KvBuildId* road = getBuildByBid(static_cast<uint32_t>(firstNumber(record)), 2);
        // Roads this model does not hold are skipped, not created. arrayRoad is not run here, so
        // shapes that depend on neighbours are not worked out again.
        if (!road) continue;
        const int oldCol = road->col;
        const int oldRow = road->row;
        road->readRoad(record);
        keepInsideMap(road, oldCol, oldRow);
    }
}

// Merges the reply into the queue by id: known entries are updated, new ones added, and entries
// the reply leaves out stay as they are.
void KvHomeInfo::readqueueJosn(const char* text) {
    eng::Dictionary* reply = KvJsonParser::readJsonObject(text);
    const KvString* list = ReportFields::member(reply, "queue");
    if (!list) return;
    // Indexed once, so a long list merges in one pass instead of a search per entry.
    std::unordered_map<int, KvCreateQueue*> byId;
    for (const auto& entry : m_queue)
        byId.emplace(entry->id, entry.get());
    for (eng::Ref* item : *KvJsonParser::readJsonArray(list->getCString())) {
        eng::Dictionary* o = KvJsonParser::readJsonObject(ReportFields::text(item));
        const int id = ReportFields::number(o, "id");
        // A new id first yields a null pointer here. The reference stores the created entry back
        // into the index, so a repeated id in the same reply updates that entry instead of adding
        // a second.
        KvCreateQueue*& entry = byId[id];
        if (!entry) {
            m_queue.push_back(std::make_unique<KvCreateQueue>());
            entry = m_queue.back().get();
        }
        entry->id = id;
        entry->v_id = ReportFields::number(o, "v_id");
        entry->b_l_id = ReportFields::number(o, "b_l_id");
        entry->end_time = ReportFields::number(o, "end_time");
        entry->type = static_cast<int16_t>(ReportFields::number(o, "type"));
        // The building is looked up now and not again later, so buildings have to be read before
        // the queue or the pointer stays null.
        entry->build = entry->b_l_id >= 1 ? getBuildByBid(static_cast<uint32_t>(entry->b_l_id), 1) : nullptr;
    }
}

KvCreateQueue* KvHomeInfo::getQueue(int queueId) const {
    for (const auto& entry : m_queue) {
        if (entry->id == queueId) return entry.get();
    }
    return nullptr;
}

KvBuildId* KvHomeInfo::getBuildByBid(uint32_t serverId, int kind) const {
    for (const auto& object : m_objects) {
        KvBuildId* b = object.get();
        if (b->serverId != serverId) continue;
        // The server id alone does not decide; the kind has to fit as well. Kind 3 finds only type
        // 9 objects whose description is already set.
        if ((kind == 1 && b->isFuncBulid()) || (kind == 2 && b->isRoad()) ||
            (kind == 3 && b->res && b->res->type == 9)) {
            return b;
        }
    }
    return nullptr;
}

// ---- roads and clearing ----

void KvHomeInfo::arrayRoad() {
    std::unordered_map<uint64_t, KvBuildId*> byCell;
    auto key = [](int col, int row) {
        // Unsigned: a side cell left of column 0 has column -1, and a negative value must not be shifted.
        return static_cast<uint64_t>(static_cast<uint32_t>(col)) << 32 | static_cast<uint32_t>(row);
    };
    for (KvBuildId* road : m_roads)
        byCell.emplace(key(road->col, road->row), road);
    for (KvBuildId* road : m_roads) {
        road->initSideRoad();
        for (int k = 0; k < 4; ++k) {
            const int col = static_cast<int>(road->sideCells[k].x);
            const int row = static_cast<int>(road->sideCells[k].y);
            if (byCell.count(key(col, row))) {
                road->roadSides[k] = 1;
                ++road->roadCount;
            }
        }
        // The id can be set only after all four sides are checked, and place must follow because
        // it looks up the description by that id.
        road->setRoadId();
        place(road);
    }
}

void KvHomeInfo::clearbuild() {
    // Roads and queue entries point to objects that m_objects owns, so they are dropped first.
    // Landforms go too, and pointers handed out by getBuildByBid or getQueue are no longer valid
    // afterwards.
    m_roads.clear();
    m_queue.clear();
    m_objects.clear();
}

bool KvHomeInfo::savebuild() const {
    const std::string path = eng::FileUtils::instance()->getWritablePath() + "bulid.md";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        eng::logError("KvHomeInfo", "open file = %s failed \n", path.c_str());
        return false;
    }
    const uint32_t v = static_cast<uint32_t>(MAP_WIDTH);
    // Lowest byte first, the order KvByteReader::readInt32 expects: a width of 300 is written as
    // 2C 01 00 00.
    const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    const bool ok = std::fwrite(bytes, 1, 4, file) == 4;
    std::fclose(file);
    return ok;
}

void KvHomeInfo::LoadBuildCartoon() {
    // A loaded table is not read again; after a failed read it is still empty, so a later call
    // tries once more.
    if (!m_cartoons.empty()) return;
    std::string text;
    if (!readAsset("build_cartoon.json", text)) return;
    eng::Dictionary* root = KvJsonParser::readJsonObject(text.c_str());
    const KvString* list = ReportFields::member(root, "build_cartoon");
    if (!list) return;
    // The list, each item and its "frame" member are JSON texts of their own, hence a parse at
    // each level. An item with id 5 and frame [1,2,3] becomes one cartoon with three frame
    // numbers.
    for (eng::Ref* item : *KvJsonParser::readJsonArray(list->getCString())) {
        eng::Dictionary* o = KvJsonParser::readJsonObject(ReportFields::text(item));
        KvBuildCartoon cartoon;
        cartoon.id = ReportFields::number(o, "id");
        for (eng::Ref* n : *KvJsonParser::readJsonArray(ReportFields::text(o, "frame"))) {
            cartoon.frames.push_back(replyToInt(ReportFields::text(n)));
        }
        m_cartoons.push_back(std::move(cartoon));
    }
}

} // namespace Korvane
