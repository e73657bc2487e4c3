// The home city model. Kinds and levels are read from the configuration database on first use and
// kept; every value that reaches a query is bound, never pasted into the SQL.
#include "model/KvHomeInfo.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/KvByteReader.h"
#include "model/ReportFields.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace Korvane {

int MAP_WIDTH = 0;
int MAP_HEIGHT = 0;
eng::Size MAP_SIZE;

namespace {

// SQLite allows at least 999 bound values in one statement.
constexpr std::size_t kIdsPerQuery = 500;

int sizeColumn(const char* text) {
    // The edge is the number before the first comma; a column without one means a single tile.
    if (!text || !std::strchr(text, ',')) return 1;
    return replyToInt(text);
}

// Landform tiles carry a kind type of their own (a rock may be of type 3): only buildings count.
bool isBuildingObject(const KvBuildId& object) {
    return object.res && object.id > kLandformMaxId && !object.isRoad();
}

void splitPictures(const std::string& column, KvBuildRes& res) {
    std::vector<std::string> parts;
    spliteStr(column.c_str(), parts, '|');
    if (parts.size() != 3) return;
    res.pic = parts[0];
    res.pic2 = parts[1];
    res.pic3 = parts[2];
}

// A building kind's row; the drawing "0" means the kind has none of its own.
void readBuildingRow(KvDBReader* r, KvBuildRes& res) {
    res.name = r->getString("name");
    splitPictures(r->getString("pic"), res);
    res.type = static_cast<uint16_t>(r->getInt("type"));
    res.size = static_cast<uint8_t>(sizeColumn(r->getCString("size")));
    res.intro = r->getString("intro");
    res.need_lv = static_cast<uint16_t>(r->getInt("need_lv"));
    if (res.pic3 == "0") {
        res.pic3 = "drawing_88101.jpg";
        res.intro = res.name;
    }
}

void readLandformRow(KvDBReader* r, KvSurfaceRes& res) {
    res.name = r->getString("name");
    res.pic = r->getString("pic");
    res.type = static_cast<uint16_t>(r->getInt("type"));
    res.size = static_cast<uint8_t>(sizeColumn(r->getCString("size")));
}

void setMissing(KvSurfaceRes& res) {
    res.name = "xxx";
    res.pic = "surface_1.png";
}

KvDatabase* openDatabase() {
    KvDatabase* db = KvDatabase::shareDataBase();
    return db->open() ? db : nullptr;
}

const char* const kLandformById = "select name,pic,type,size from surface where id = ?";

// Fills res from the one row the query finds for the key; without a row (or a database) res is
// marked missing.
template <typename Res, typename RowReader>
void readRowById(const char* sql, int key, Res& res, RowReader readRow) {
    bool found = false;
    if (KvDatabase* db = openDatabase()) {
        KvDBReader* r = db->executeReader(sql, {key});
        if (r && r->next()) {
            readRow(r, res);
            found = true;
        }
        db->close();
    }
    if (!found) setMissing(res);
}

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
    if (!block) return eng::Array::create();
    return KvJsonParser::readJsonArray(
        ReportFields::text(KvJsonParser::readJsonObject(block->getCString()), "info"));
}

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

eng::Point nodeToPoint(int col, int row) {
    float x = col * kTileWidth;
    if (row % 2 != 0) x += kHalfTile;
    return eng::Point(x, MAP_SIZE.height - (row + 1) * kRowStep);
}

std::string stringReplace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out = text;
    std::size_t at = out.find(from);
    while (at != std::string::npos) {
        out.replace(at, from.size(), to);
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
    if (cells * 8 > reader->remaining()) {
        eng::logWarning("KvHomeInfo", "map file: %d x %d cells announced, %zu bytes present", width, height,
                        reader->remaining());
        return false;
    }
    MAP_WIDTH = width;
    MAP_HEIGHT = height;
    MAP_SIZE = eng::Size(width * kTileWidth, height * kRowStep);

    reader->skip(static_cast<std::size_t>(cells) * 4);
    std::set<int> kinds;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            int32_t value = 0;
            reader->readInt32(value);
            if (value < 1 || value > kLandformMaxId) continue;
            auto* tile = new KvBuildId();
            tile->id = value;
            tile->col = col;
            tile->row = row;
            m_objects.emplace_back(tile);
            kinds.insert(value);
        }
    }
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

void KvHomeInfo::loadbuildText(const std::string& text) {
    std::vector<std::string> entries;
    spliteStr(text.c_str(), entries, '|');
    std::set<int> kinds;
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        spliteStr(entry.c_str(), parts, ',');
        if (parts.size() != 3) continue;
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
        if (!object->isRoad()) kinds.insert(object->id);
        append(object.release());
    }
    loadBuild(kinds);
    placeBuildings();
    arrayRoad();
}

void KvHomeInfo::append(KvBuildId* object) {
    m_objects.emplace_back(object);
    if (object->isRoad()) m_roads.push_back(object);
}

void KvHomeInfo::place(KvBuildId* object) {
    object->res = getBuildRes(object->id);
    const int s = object->size();
    eng::Point anchor = nodeToPoint(object->col, object->row);
    anchor.y -= (s - 1) * kHalfTile;
    object->zOrder = s + object->row + kZOrderBase;
    object->setPt(anchor);
}

void KvHomeInfo::placeBuildings() {
    for (auto& object : m_objects) {
        KvBuildId* b = object.get();
        if (b->id <= kLandformMaxId || b->isRoad()) continue;
        b->res = getBuildRes(b->id);
        b->levelRecord = getBuildAttriRes(b->id, b->level ? b->level : 1);
        place(b);
    }
}

// ---- server blocks ----

void KvHomeInfo::readbuildJosn(const char* text) {
    eng::Dictionary* reply = KvJsonParser::readJsonObject(text);
    std::set<int> kinds;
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
    if (!member) return false;
    eng::Array* records = blockRecords(KvJsonParser::readJsonObject(text), member);
    if (records->empty()) return false;
    const int oldCol = building->col;
    const int oldRow = building->row;
    if (kind == 1) {
        building->readFunc(ReportFields::text(records->objectAtIndex(0)));
    } else if (kind == 2) {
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
        if (!road) continue;
        const int oldCol = road->col;
        const int oldRow = road->row;
        road->readRoad(record);
        keepInsideMap(road, oldCol, oldRow);
    }
}

void KvHomeInfo::readqueueJosn(const char* text) {
    eng::Dictionary* reply = KvJsonParser::readJsonObject(text);
    const KvString* list = ReportFields::member(reply, "queue");
    if (!list) return;
    for (eng::Ref* item : *KvJsonParser::readJsonArray(list->getCString())) {
        eng::Dictionary* o = KvJsonParser::readJsonObject(ReportFields::text(item));
        const int id = ReportFields::number(o, "id");
        KvCreateQueue* entry = getQueue(id);
        if (!entry) {
            m_queue.push_back(std::make_unique<KvCreateQueue>());
            entry = m_queue.back().get();
        }
        entry->id = id;
        entry->v_id = ReportFields::number(o, "v_id");
        entry->b_l_id = ReportFields::number(o, "b_l_id");
        entry->end_time = ReportFields::number(o, "end_time");
        entry->type = static_cast<int16_t>(ReportFields::number(o, "type"));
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
        if ((kind == 1 && b->isFuncBulid()) || (kind == 2 && b->isRoad()) ||
            (kind == 3 && b->res && b->res->type == 9)) {
            return b;
        }
    }
    return nullptr;
}

// ---- grid questions ----

KvBuildId* KvHomeInfo::sideIsRoad(const eng::Point& cell) const {
    const int col = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    for (KvBuildId* road : m_roads) {
        if (road->col == col && road->row == row) return road;
    }
    return nullptr;
}

bool KvHomeInfo::canMoveTo(const KvBuildId* building) const {
    if (!building) return false;
    eng::Point test[4];
    building->getJustPt(test);
    for (const auto& object : m_objects) {
        const KvBuildId* other = object.get();
        if (other == building) continue;
        for (int i = 0; i < 4; ++i) {
            if (KvNodeHelper::pointInPoly(other->corners, 4, test[i])) return false;
            if (KvNodeHelper::pointInPoly(test, 4, other->corners[i])) return false;
        }
    }
    for (const eng::Point& p : test) {
        if (p.x < 0 || p.y < 0 || p.x > MAP_SIZE.width || p.y > MAP_SIZE.height) return false;
    }
    return true;
}

int KvHomeInfo::getBuildCateType(const KvBuildRes* res) const {
    if (!res) return 0;
    switch (res->type) {
    case 3:
        return 1;
    case 6:
        return 2;
    case 9:
        return 3;
    default:
        return 0;
    }
}

KvBuildId* KvHomeInfo::getNewBuild(KvBuildRes* res) const {
    auto* object = new KvBuildId();
    if (res) {
        object->id = res->id;
        object->res = res;
    }
    return object;
}

const KvBuildCartoon* KvHomeInfo::getCartoon(int buildListId) const {
    for (const KvBuildCartoon& cartoon : m_cartoons) {
        if (cartoon.id == buildListId) return &cartoon;
    }
    return nullptr;
}

void KvHomeInfo::setBuildJoin(KvBuildId* building) const {
    if (!building) return;
    building->joined = 0;
    for (KvBuildId* road : m_roads) {
        if (road->joined && building->roadAtBulidSide(road)) {
            building->joined = 1;
            return;
        }
    }
}

void KvHomeInfo::setAllBuildJoin() {
    for (auto& object : m_objects) {
        if (object->isFuncBulid()) setBuildJoin(object.get());
    }
}

bool KvHomeInfo::have8House() const {
    for (const auto& object : m_objects) {
        if (isBuildingObject(*object) && object->res->type == 1 && object->level >= 8) return true;
    }
    return false;
}

bool KvHomeInfo::haveProduct() const {
    for (const auto& object : m_objects) {
        if (isBuildingObject(*object) && object->res->isProductAndProcess()) return true;
    }
    return false;
}

void KvHomeInfo::removeBuild(KvBuildId* building) {
    if (!building) return;
    m_roads.erase(std::remove(m_roads.begin(), m_roads.end(), building), m_roads.end());
    // A queue entry must not keep pointing at a building that is gone.
    for (auto& entry : m_queue) {
        if (entry->build == building) entry->build = nullptr;
    }
    auto it = std::find_if(m_objects.begin(), m_objects.end(),
                           [building](const std::unique_ptr<KvBuildId>& o) { return o.get() == building; });
    if (it != m_objects.end()) {
        m_objects.erase(it);
    } else {
        delete building;
    }
}

void KvHomeInfo::addNewBuild(KvBuildId* building) {
    if (!building) return;
    append(building);
}

KvBuildId* KvHomeInfo::getRandRoad() const {
    std::vector<KvBuildId*> joinedRoads;
    for (KvBuildId* road : m_roads) {
        if (road->roadCount > 0) joinedRoads.push_back(road);
    }
    if (joinedRoads.empty()) return nullptr;
    return joinedRoads[static_cast<std::size_t>(lrand48()) % joinedRoads.size()];
}

void KvHomeInfo::getcatelist(int level, std::vector<int>& ids) const {
    for (const KvBuildRes* res : m_catalogue) {
        if (res->need_lv == level) ids.push_back(res->id - kBuildingIdOffset);
    }
}

void KvHomeInfo::getcatelist(int tab, std::vector<KvBuildRes*>& list, bool flag) const {
    for (KvBuildRes* res : m_catalogue) {
        const int t = res->type;
        bool in = false;
        switch (tab) {
        case 0:
            in = t == 1 || t == 11 || (flag ? t == 88 : t == 12);
            break;
        case 1:
            in = t == 3;
            break;
        case 2:
            in = t == 6;
            break;
        case 3:
            in = t == 9;
            break;
        default:
            break;
        }
        if (in) list.push_back(res);
    }
    std::sort(list.begin(), list.end(), sortByNeedLv);
}

bool KvHomeInfo::sortByNeedLv(const KvBuildRes* a, const KvBuildRes* b) {
    return a->need_lv < b->need_lv;
}

// ---- descriptions ----

void KvHomeInfo::loadcate() {
    KvDatabase* db = openDatabase();
    if (!db) return;
    KvDBReader* r =
        db->executeReader("select id,name,pic,intro,size,need_lv,type from build_list where intro <> '0'");
    while (r && r->next()) {
        auto res = std::make_unique<KvBuildRes>();
        res->id = r->getInt("id") + kBuildingIdOffset;
        res->name = r->getString("name");
        splitPictures(r->getString("pic"), *res);
        res->intro = r->getString("intro");
        res->size = static_cast<uint8_t>(sizeColumn(r->getCString("size")));
        res->need_lv = static_cast<uint16_t>(r->getInt("need_lv"));
        res->type = static_cast<uint16_t>(r->getInt("type"));
        if (res->isProductAndProcess()) {
            res->statePic1 = stringReplace(res->pic, "0.png", "1.png");
            res->statePic2 = stringReplace(res->pic, "0.png", "2.png");
            res->statePic3 = stringReplace(res->pic, "0.png", "3.png");
        }
        KvBuildRes* kept = addDescription(std::move(res));
        // Roads of the two higher grades are reached from the first grade's entry.
        if (kept->id != 188201 && kept->id != 188301) m_catalogue.push_back(kept);
    }
    db->close();
}

void KvHomeInfo::LoadBuildCartoon() {
    if (!m_cartoons.empty()) return;
    std::string text;
    if (!readAsset("build_cartoon.json", text)) return;
    eng::Dictionary* root = KvJsonParser::readJsonObject(text.c_str());
    const KvString* list = ReportFields::member(root, "build_cartoon");
    if (!list) return;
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

KvBuildRes* KvHomeInfo::addDescription(std::unique_ptr<KvBuildRes> res) {
    KvBuildRes* kept = res.get();
    m_descriptions.push_back(std::move(res));
    m_descriptionById.emplace(kept->id, kept);
    return kept;
}

KvBuildRes* KvHomeInfo::findDescription(int id) const {
    auto it = m_descriptionById.find(id);
    return it == m_descriptionById.end() ? nullptr : it->second;
}

KvBuildRes* KvHomeInfo::getBuildRes(int id) {
    if (KvBuildRes* res = findDescription(id)) return res;
    return addBuildRes(id);
}

KvBuildRes* KvHomeInfo::addBuildRes(int id) {
    if (id <= kLandformMaxId) return _addBuildRes(id);
    auto res = std::make_unique<KvBuildRes>();
    res->id = id;
    readRowById("select name,pic,type,size,intro,need_lv from build_list where id = ?",
                id - kBuildingIdOffset, *res, readBuildingRow);
    return addDescription(std::move(res));
}

KvBuildRes* KvHomeInfo::_addBuildRes(int id) {
    auto res = std::make_unique<KvBuildRes>();
    res->id = id;
    readRowById(kLandformById, id, *res, readLandformRow);
    return addDescription(std::move(res));
}

// Builds "... IN(?,?,...,0)" for each batch of ids not described yet.
template <typename RowReader>
static void queryByIds(const char* head, const std::set<int>& ids, int offset, RowReader readRow) {
    std::vector<int> wanted(ids.begin(), ids.end());
    KvDatabase* db = nullptr;
    for (std::size_t at = 0; at < wanted.size(); at += kIdsPerQuery) {
        if (!db && !(db = openDatabase())) return;
        const std::size_t n = std::min(kIdsPerQuery, wanted.size() - at);
        std::string sql = head;
        std::vector<KvDatabase::Value> values;
        for (std::size_t i = 0; i < n; ++i) {
            sql += "?,";
            values.emplace_back(wanted[at + i] - offset);
        }
        sql += "0);";
        KvDBReader* r = db->executeReader(sql.c_str(), values);
        while (r && r->next())
            readRow(r);
    }
    if (db) db->close();
}

void KvHomeInfo::loadBuild(const std::set<int>& ids) {
    std::set<int> missing;
    for (int id : ids) {
        if (id > kLandformMaxId && !findDescription(id)) missing.insert(id);
    }
    queryByIds("SELECT id,name,pic,type,size,intro,need_lv FROM build_list WHERE [id] IN(", missing,
               kBuildingIdOffset, [this](KvDBReader* r) {
                   auto res = std::make_unique<KvBuildRes>();
                   res->id = r->getInt("id") + kBuildingIdOffset;
                   readBuildingRow(r, *res);
                   addDescription(std::move(res));
               });
}

void KvHomeInfo::loadLandform(const std::set<int>& ids) {
    std::set<int> missing;
    for (int id : ids) {
        if (!findDescription(id)) missing.insert(id);
    }
    queryByIds("SELECT id,name,pic,type,size FROM surface WHERE [id] IN(", missing, 0, [this](KvDBReader* r) {
        auto res = std::make_unique<KvBuildRes>();
        res->id = r->getInt("id");
        readLandformRow(r, *res);
        addDescription(std::move(res));
    });
}

KvSurfaceRes* KvHomeInfo::getSurfaceRes(int id) {
    for (const auto& res : m_surfaceRes) {
        if (res->id == id) return res.get();
    }
    auto res = std::make_unique<KvSurfaceRes>();
    res->id = id;
    readRowById(kLandformById, id, *res, readLandformRow);
    m_surfaceRes.push_back(std::move(res));
    return m_surfaceRes.back().get();
}

KvBuildAttriRes* KvHomeInfo::getBuildAttriRes(int kind, int level) {
    for (const auto& record : m_levelRecords) {
        if (record->kind == static_cast<uint32_t>(kind) && record->lv == level) return record.get();
    }
    if (kind <= kLandformMaxId) return nullptr; // levels belong to buildings only
    KvDatabase* db = openDatabase();
    if (!db) return nullptr;
    KvBuildAttriRes* found = nullptr;
    KvDBReader* r = db->executeReader("select need_user_lv,need_res,need_time,out,need_people from "
                                      "build_attribute where b_id = ? and lv = ?",
                                      {kind - kBuildingIdOffset, level});
    if (r && r->next()) {
        auto record = std::make_unique<KvBuildAttriRes>();
        record->kind = static_cast<uint32_t>(kind);
        record->lv = static_cast<uint16_t>(level);
        record->need_user_lv = static_cast<int16_t>(r->getInt("need_user_lv"));
        KvBuildAttriRes::readNeeds(r->getCString("need_res"), record->need_res);
        record->need_time = static_cast<uint16_t>(r->getInt("need_time"));
        std::vector<std::string> out;
        spliteStr(r->getCString("out"), out, ':');
        uint32_t numbers[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < out.size() && i < 4; ++i)
            numbers[i] = static_cast<uint32_t>(replyToInt(out[i].c_str()));
        record->out1 = static_cast<uint16_t>(numbers[0]);
        record->out2 = static_cast<uint16_t>(numbers[1]);
        record->out3 = static_cast<uint16_t>(numbers[2]);
        record->out4 = numbers[3];
        record->need_people = static_cast<uint16_t>(r->getInt("need_people"));
        found = record.get();
        m_levelRecords.push_back(std::move(record));
    }
    db->close();
    return found;
}

KvBuildHouseRes* KvHomeInfo::getBuildHouseRes(int level) {
    if (!m_houseRowsRead) {
        if (KvDatabase* db = openDatabase()) {
            m_houseRowsRead = true;
            KvDBReader* r = db->executeReader("select lv,need from people_need");
            while (r && r->next()) {
                auto row = std::make_unique<KvBuildHouseRes>();
                row->lv = r->getInt("lv");
                KvBuildAttriRes::readNeeds(r->getCString("need"), row->need);
                m_houseRows.push_back(std::move(row));
            }
            db->close();
        }
    }
    for (const auto& row : m_houseRows) {
        if (row->lv == level) return row.get();
    }
    return nullptr;
}

int KvHomeInfo::getNeedMaxResource(int resourceId) {
    // Many houses of large amounts stop at the int range instead of wrapping.
    long long total = 0;
    for (const auto& object : m_objects) {
        if (!isBuildingObject(*object) || object->res->type != 1) continue;
        const KvBuildHouseRes* row = getBuildHouseRes(object->level);
        if (!row) continue;
        for (const Build_Need_Res& need : row->need) {
            if (need.id == resourceId) {
                total = std::min<long long>(std::max<long long>(total + need.amount, INT_MIN), INT_MAX);
                break;
            }
        }
    }
    return static_cast<int>(total);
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
        road->setRoadId();
        place(road);
    }
}

void KvHomeInfo::clearbuild() {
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
    const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    const bool ok = std::fwrite(bytes, 1, 4, file) == 4;
    std::fclose(file);
    return ok;
}

} // namespace Korvane
