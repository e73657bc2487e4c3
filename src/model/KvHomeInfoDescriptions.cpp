// The home city model's descriptions: kinds, levels and house rows read from the configuration
// database on first use and kept. Every value that reaches a query is bound, never pasted into the SQL.
#include "model/KvHomeInfo.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <algorithm>
#include <cstring>

namespace Korvane {

namespace {

// SQLite allows at least 999 bound values in one statement.
constexpr std::size_t kIdsPerQuery = 500;

// A null column, an empty one and a plain "3" all give 1, because only text with a comma is read
// as a number; "2,2" gives 2. The callers narrow the result to uint8_t.
int sizeColumn(const char* text) {
    // The edge is the number before the first comma; a column without one means a single tile.
    if (!text || !std::strchr(text, ',')) return 1;
    return replyToInt(text);
}

// Changes the three picture fields together or not at all: "a.png|b.png" has two parts, so pic,
// pic2 and pic3 keep what they held before.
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
    // Has to run after the pictures are split and intro is read, because it overwrites both pic3
    // and intro.
    if (res.pic3 == "0") {
        res.pic3 = "drawing_88101.jpg";
        res.intro = res.name;
    }
}

// Also called with a KvBuildRes, so it fills just the fields that landform and building
// descriptions share.
void readLandformRow(KvDBReader* r, KvSurfaceRes& res) {
    res.name = r->getString("name");
    res.pic = r->getString("pic");
    res.type = static_cast<uint16_t>(r->getInt("type"));
    res.size = static_cast<uint8_t>(sizeColumn(r->getCString("size")));
}

// The id is left alone, so the marked record can still be stored and found under the id that was
// asked for.
void setMissing(KvSurfaceRes& res) {
    res.name = "xxx";
    res.pic = "surface_1.png";
}

// A caller that gets a pointer must close the database when done; on null there is nothing to
// close.
KvDatabase* openDatabase() {
    KvDatabase* db = KvDatabase::shareDataBase();
    return db->open() ? db : nullptr;
}

const char* const kLandformById = "select name,pic,type,size from surface where id = ?";

// Fills res from the one row the query finds for the key; without a row (or a database) res is
// marked missing.
template <typename Res, typename RowReader>
void readRowById(const char* sql, int key, Res& res, RowReader readRow) {
    // Stays false when the database does not open, when the query gives no reader and when no row
    // matches; the three cases end in the same placeholder.
    bool found = false;
    if (KvDatabase* db = openDatabase()) {
        KvDBReader* r = db->executeReader(sql, {key});
        if (r && r->next()) {
            // The row has to be copied into res before the database is closed below.
            readRow(r, res);
            found = true;
        }
        db->close();
    }
    if (!found) setMissing(res);
}

} // namespace

// Adds to the descriptions and the catalogue without clearing either, so a second call would list
// each kind twice.
void KvHomeInfo::loadcate() {
    KvDatabase* db = openDatabase();
    if (!db) return;
    // Kinds whose intro is "0" stay out of the catalogue; getBuildRes can still read them one at a
    // time by id.
    KvDBReader* r =
        db->executeReader("select id,name,pic,intro,size,need_lv,type from build_list where intro <> '0'");
    while (r && r->next()) {
        auto res = std::make_unique<KvBuildRes>();
        // A `build_list` id of 88201 becomes template id 188201, which keeps buildings apart from
        // landform kinds in the shared id map.
        res->id = r->getInt("id") + kBuildingIdOffset;
        res->name = r->getString("name");
        splitPictures(r->getString("pic"), *res);
        res->intro = r->getString("intro");
        res->size = static_cast<uint8_t>(sizeColumn(r->getCString("size")));
        res->need_lv = static_cast<uint16_t>(r->getInt("need_lv"));
        res->type = static_cast<uint16_t>(r->getInt("type"));
        if (res->isProductAndProcess()) {
            // The state pictures are derived from pic, so the picture column must be split first:
            // "mill0.png" gives "mill1.png", "mill2.png" and "mill3.png".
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

// Takes ownership and returns the plain pointer that the rest of the model keeps. The pointer
// stays valid as the vector grows, since growing moves the unique_ptrs and not the records they
// own.
KvBuildRes* KvHomeInfo::addDescription(std::unique_ptr<KvBuildRes> res) {
    KvBuildRes* kept = res.get();
    m_descriptions.push_back(std::move(res));
    // emplace does not replace an existing key: a second description of the same id is owned by
    // the list, but lookups go on giving the first.
    m_descriptionById.emplace(kept->id, kept);
    return kept;
}

// Looks only at what is already in memory and never queries; null means the id has not been
// described yet.
KvBuildRes* KvHomeInfo::findDescription(int id) const {
    auto it = m_descriptionById.find(id);
    return it == m_descriptionById.end() ? nullptr : it->second;
}

// Never returns null: an id without a row gets a placeholder description. That placeholder is
// stored as well, so asking again for the same id does not query again.
KvBuildRes* KvHomeInfo::getBuildRes(int id) {
    if (KvBuildRes* res = findDescription(id)) return res;
    return addBuildRes(id);
}

// The id picks the table: up to 99999 it is a landform kind in `surface`, from 100000 on it is a
// building whose `build_list` id is the rest, so 100012 is looked up as 12.
KvBuildRes* KvHomeInfo::addBuildRes(int id) {
    if (id <= kLandformMaxId) return _addBuildRes(id);
    auto res = std::make_unique<KvBuildRes>();
    res->id = id;
    readRowById("select name,pic,type,size,intro,need_lv from build_list where id = ?",
                id - kBuildingIdOffset, *res, readBuildingRow);
    return addDescription(std::move(res));
}

// Landform ids are the `surface` ids themselves, so no offset is taken off before the query.
KvBuildRes* KvHomeInfo::_addBuildRes(int id) {
    auto res = std::make_unique<KvBuildRes>();
    res->id = id;
    readRowById(kLandformById, id, *res, readLandformRow);
    return addDescription(std::move(res));
}

// Builds "... IN(?,?,...,0)" for each batch of ids not described yet.
template <typename RowReader>
static void queryByIds(const char* head, const std::set<int>& ids, int offset, RowReader readRow) {
    // Copied to a vector so that batches can be cut by index: 1200 ids go out as 500, 500 and 200.
    std::vector<int> wanted(ids.begin(), ids.end());
    KvDatabase* db = nullptr;
    for (std::size_t at = 0; at < wanted.size(); at += kIdsPerQuery) {
        // Opened at the first batch, so an empty set never touches the database. Later batches use
        // the same open connection.
        if (!db && !(db = openDatabase())) return;
        const std::size_t n = std::min(kIdsPerQuery, wanted.size() - at);
        std::string sql = head;
        std::vector<KvDatabase::Value> values;
        for (std::size_t i = 0; i < n; ++i) {
            sql += "?,";
            values.emplace_back(wanted[at + i] - offset);
        }
        // The 0 fills the place after the last comma, so the list stays valid SQL without
        // trimming: two ids give "IN(?,?,0);".
        sql += "0);";
        KvDBReader* r = db->executeReader(sql.c_str(), values);
        while (r && r->next())
            readRow(r);
    }
    // db is still null here when there were no ids to ask for.
    if (db) db->close();
}

// Reads the descriptions of many buildings in a few queries, ahead of the single lookups of
// getBuildRes. Landform ids and ids already described are left out. An id without a row gets no
// entry here; getBuildRes makes its placeholder when it is asked for.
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

// Does not filter by id range as loadBuild does, so the caller has to pass landform ids.
void KvHomeInfo::loadLandform(const std::set<int>& ids) {
    std::set<int> missing;
    for (int id : ids) {
        if (!findDescription(id)) missing.insert(id);
    }
    queryByIds("SELECT id,name,pic,type,size FROM surface WHERE [id] IN(", missing, 0, [this](KvDBReader* r) {
        // A KvBuildRes although only landform fields are filled, because placed objects of both
        // sorts share one description list.
        auto res = std::make_unique<KvBuildRes>();
        res->id = r->getInt("id");
        readLandformRow(r, *res);
        addDescription(std::move(res));
    });
}

// Keeps its own list, apart from the descriptions of getBuildRes, and likewise stores a
// placeholder for an id without a row, so the result is never null.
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
    if (kind <= kLandformMaxId) return nullptr; // levels belong to buildings only
    using Read = KvDBRowCache<std::pair<int, int>, KvBuildAttriRes>::Read;
    // A level the sheet has no row for is remembered too: a city of many such buildings asks once.
    return m_levelRecords.get({kind, level}, [kind, level](KvBuildAttriRes& record) {
        KvDatabase* db = openDatabase();
        // Told apart from Missing: a database that does not open says nothing about whether the
        // level has a row.
        if (!db) return Read::Unavailable;
        KvDBReader* r = db->executeReader("select need_user_lv,need_res,need_time,out,need_people from "
                                          "build_attribute where b_id = ? and lv = ?",
                                          {kind - kBuildingIdOffset, level});
        // Kept in a variable because the reader must not be asked again once the database is
        // closed.
        const bool found = r && r->next();
        if (found) {
            record.kind = static_cast<uint32_t>(kind);
            record.lv = static_cast<uint16_t>(level);
            record.need_user_lv = static_cast<int16_t>(r->getInt("need_user_lv"));
            KvBuildAttriRes::readNeeds(r->getCString("need_res"), record.need_res);
            record.need_time = static_cast<uint16_t>(r->getInt("need_time"));
            std::vector<std::string> out;
            spliteStr(r->getCString("out"), out, ':');
            // Numbers that are not given stay 0 and those after the fourth are ignored: "5:10"
            // sets out1 to 5, out2 to 10 and the others to 0. The first three are narrowed to 16
            // bits, while out4 keeps 32.
            uint32_t numbers[4] = {0, 0, 0, 0};
            for (std::size_t i = 0; i < out.size() && i < 4; ++i)
                numbers[i] = static_cast<uint32_t>(replyToInt(out[i].c_str()));
            record.out1 = static_cast<uint16_t>(numbers[0]);
            record.out2 = static_cast<uint16_t>(numbers[1]);
            record.out3 = static_cast<uint16_t>(numbers[2]);
            record.out4 = numbers[3];
            record.need_people = static_cast<uint16_t>(r->getInt("need_people"));
        }
        db->close();
        return found ? Read::Found : Read::Missing;
    });
}

// Reads the whole table once and answers from memory afterwards. A level without a row gives null,
// so callers must check. The rows are not added to after that read, so the pointers handed out
// stay valid.
KvBuildHouseRes* KvHomeInfo::getBuildHouseRes(int level) {
    if (!m_houseRowsRead) {
        if (KvDatabase* db = openDatabase()) {
            // Set only once the database has opened, so a failed open is tried again at the next
            // call.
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

} // namespace Korvane
