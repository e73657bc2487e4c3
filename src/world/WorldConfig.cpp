// Loading and looking up the national war's tables.
#include "world/WorldConfig.h"

#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Log.h"

#include <functional>

namespace Korvane {

namespace {

// A column may come back as a null pointer, and building a std::string from null is undefined, so
// null becomes empty text. The return by value copies the characters before the reader moves to
// the next row.
std::string text(KvDBReader* r, const char* column) {
    const char* value = r->getCString(column);
    return value ? value : "";
}

// Empties the list, then reads every row of the table in table order.
template <typename Row>
void loadTable(const char* table, std::vector<Row>& out, const std::function<Row(KvDBReader*)>& read) {
    // Clearing comes before the database is opened, so a failed load leaves an empty list rather
    // than rows from an earlier one.
    out.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) {
        eng::logWarning("WorldConfig", "database not open: table \"%s\" left empty", table);
        return;
    }
    const std::string sql = std::string("select * from ") + table;
    if (KvDBReader* r = db->executeReader(sql.c_str())) {
        while (r->next())
            out.push_back(read(r));
    } else {
        eng::logWarning("WorldConfig", "table \"%s\" unreadable", table);
    }
    // Reached after an unreadable table too, so each successful open is paired with one close
    // before the next table is loaded.
    db->close();
}

// The items of a text joined by '|', each split at ':'; empty items are left out.
std::vector<std::vector<std::string>> fieldsOf(const std::string& text) {
    // "3:1|7:2" becomes {{"3", "1"}, {"7", "2"}}. The callers read parts[0] without checking,
    // which is why an empty item, as in "3:1||7:2", must be dropped here instead of being passed
    // on.
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> items;
    spliteStr(text.c_str(), items, '|');
    for (const std::string& item : items) {
        if (item.empty()) continue;
        out.emplace_back();
        spliteStr(item.c_str(), out.back(), ':');
    }
    return out;
}

// A linear search in table order, so the earliest of several matching rows wins. Without a match
// it gives a default Row, whose numbers are 0 and texts empty, and callers tell failure by that.
template <typename Row, typename Match> Row firstOf(const std::vector<Row>& rows, Match match) {
    for (const Row& row : rows)
        if (match(row)) return row;
    return Row();
}

} // namespace

std::vector<DistanceStruct> CityInfoFromLocal::distance() const {
    std::vector<DistanceStruct> out;
    for (const std::vector<std::string>& parts : fieldsOf(distance_str)) {
        DistanceStruct d;
        d.id = replyToInt(parts[0].c_str());
        // An item without a step count still enters the list, with 0 steps: "12:3" gives id 12 and
        // steps 3, while "12" alone gives id 12 and steps 0.
        d.steps = parts.size() > 1 ? replyToInt(parts[1].c_str()) : 0;
        out.push_back(d);
    }
    return out;
}

// The text is split again at every call, so a caller testing many cities against one row does
// better to keep the result of distance(). For "4:1|9:2", city 9 gives 2 and city 5 gives -1; the
// negative value keeps an unlisted city apart from one listed with 0 steps.
int CityInfoFromLocal::distanceTo(int cityId) const {
    for (const DistanceStruct& d : distance())
        if (d.id == cityId) return d.steps;
    return -1;
}

std::vector<ItemInfo> MedalsFromLocal::items(const std::string& text) {
    std::vector<ItemInfo> out;
    for (const std::vector<std::string>& parts : fieldsOf(text)) {
        // The check comes before parts[1] and parts[2] are read, and one short item does not cost
        // the others: "2:15:300|7:1" logs the second and returns just type 2, id 15, num 300.
        // Fields after the third are ignored.
        if (parts.size() < 3) {
            eng::logWarning("WorldConfig", "reward item \"%s:...\" has fewer than three fields: skipped",
                            parts[0].c_str());
            continue;
        }
        ItemInfo info;
        info.type = replyToInt(parts[0].c_str());
        info.id = replyToInt(parts[1].c_str());
        info.num = replyToInt(parts[2].c_str());
        out.push_back(info);
    }
    return out;
}

std::vector<int> CityInfoFromLocal::around() const {
    std::vector<int> out;
    // Just the piece before ':' counts, so "5:1|8" gives 5 and 8.
    for (const std::vector<std::string>& parts : fieldsOf(around_str))
        out.push_back(replyToInt(parts[0].c_str()));
    return out;
}

WorldConfig* WorldConfig::instance() {
    // The constructor runs reload(), so the first call reads the database and must come after it
    // can be opened. If it cannot be, the lists stay empty until reload() is called again. The
    // object is not deleted.
    static WorldConfig* s_instance = new WorldConfig();
    return s_instance;
}

// Each table is opened, read and closed on its own, so one that fails stays empty while the others
// still load. The lists are refilled in place, which invalidates references and iterators taken
// from cities().
void WorldConfig::reload() {
    loadTable<CityInfoFromLocal>("city", m_cities, [](KvDBReader* r) {
        CityInfoFromLocal row;
        row.id = r->getInt("id");
        row.name = text(r, "name");
        row.pic = text(r, "pic");
        row.country = r->getInt("country");
        row.type = r->getInt("type");
        row.description = text(r, "description");
        row.war_add = r->getInt("war_add");
        row.bg_id = r->getInt("bg_id");
        row.hp = r->getInt("hp");
        // The distance and around columns stay as raw text here; distance() and around() split
        // them when asked.
        row.distance_str = text(r, "distance");
        row.around_str = text(r, "around");
        return row;
    });
    loadTable<CityCorpsFromLocal>("city_corps", m_corps, [](KvDBReader* r) {
        CityCorpsFromLocal row;
        row.id = r->getInt("id");
        row.name = text(r, "name");
        row.desc = text(r, "desc");
        row.country = r->getInt("country");
        row.war_score = r->getInt("war_score");
        row.officer = r->getInt("officer");
        row.prestige = r->getInt("prestige");
        row.win_num = r->getInt("win_num");
        return row;
    });
    loadTable<MedalsFromLocal>("medals", m_medals, [](KvDBReader* r) {
        MedalsFromLocal row;
        row.id = r->getInt("id");
        row.name = text(r, "name");
        row.need_max_rank = r->getInt("need_max_rank");
        row.need_min_rank = r->getInt("need_min_rank");
        row.reward_str = text(r, "reward");
        row.day_reward_str = text(r, "day_reward");
        return row;
    });
    loadTable<CountryPropInfo>("national_war_props", m_props, [](KvDBReader* r) {
        CountryPropInfo row;
        row.id = r->getInt("id");
        row.name = text(r, "name");
        row.icon = text(r, "icon");
        row.description = text(r, "description");
        row.target = r->getInt("target");
        row.setEffectValue(text(r, "effect_value"));
        return row;
    });
    loadTable<CountryPropEffectInfo>("national_war_props_effect", m_effects, [](KvDBReader* r) {
        CountryPropEffectInfo row;
        row.id = r->getInt("id");
        row.icon = text(r, "icon");
        row.description = text(r, "description");
        row.effect_id = r->getInt("effect_id");
        return row;
    });
}

CityInfoFromLocal WorldConfig::getCityInfo(int id) const {
    return firstOf(m_cities, [id](const CityInfoFromLocal& c) { return c.id == id; });
}

// A capital is a row of type 1 whose country matches. When a country has none the empty record
// comes back, so getCapitalID() then gives 0.
CityInfoFromLocal WorldConfig::getCapital(std::uint16_t country) const {
    return firstOf(m_cities,
                   [country](const CityInfoFromLocal& c) { return c.type == 1 && c.country == country; });
}

CityCorpsFromLocal WorldConfig::getCityCorpsInfo(int id) const {
    return firstOf(m_corps, [id](const CityCorpsFromLocal& c) { return c.id == id; });
}

MedalsFromLocal WorldConfig::getMedalsInfo(int id) const {
    return firstOf(m_medals, [id](const MedalsFromLocal& m) { return m.id == id; });
}

// Rank numbers grow as the rank gets worse, so need_max_rank is the smaller bound and
// need_min_rank the larger, both inclusive. A band with need_max_rank 4 and need_min_rank 10 holds
// rank 7, since 7 <= 10 and 7 >= 4. Where bands overlap, the earlier row wins.
MedalsFromLocal WorldConfig::getMedalsInfoByRank(int rank) const {
    return firstOf(m_medals, [rank](const MedalsFromLocal& m) {
        const int worst = m.need_min_rank == 0 ? -1 : m.need_min_rank;
        return rank <= worst && rank >= m.need_max_rank;
    });
}

CountryPropInfo WorldConfig::getPropInfo(std::uint16_t id) const {
    return firstOf(m_props, [id](const CountryPropInfo& p) { return p.id == id; });
}

CountryPropEffectInfo WorldConfig::getPropEffectInfo(std::uint16_t id) const {
    return firstOf(m_effects, [id](const CountryPropEffectInfo& e) { return e.id == id; });
}

std::vector<CityInfoFromLocal> WorldConfig::getCityOutByType(int type) const {
    (void)type;
    return {};
}

std::vector<UnifyAwardInfo> WorldConfig::awardList() const {
    // Fills a local list, so m_medals, which is loaded from the same table, is left alone. A
    // database that cannot be opened gives an empty list and a log line.
    std::vector<UnifyAwardInfo> out;
    loadTable<UnifyAwardInfo>("medals", out, [](KvDBReader* r) {
        UnifyAwardInfo award;
        award.need_min_rank = r->getInt("need_min_rank");
        award.need_max_rank = r->getInt("need_max_rank");
        award.items = MedalsFromLocal::items(text(r, "over_rewar"));
        return award;
    });
    return out;
}

std::string WorldConfig::getOutDes(const CityInfoFromLocal& row) const {
    (void)row;
    return "";
}

// Compares the country stored in the table, which is the owner at the start; nothing in this class
// follows later changes of owner. The rows are copies in table order, and a country without cities
// gives an empty list.
std::vector<CityInfoFromLocal> WorldConfig::getCityInfoByCountry(int country) const {
    std::vector<CityInfoFromLocal> out;
    for (const CityInfoFromLocal& c : m_cities)
        if (c.country == country) out.push_back(c);
    return out;
}

} // namespace Korvane
