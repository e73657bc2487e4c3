// The tactic model.
#include "model/TacticalListModel.h"

#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"

#include <algorithm>

namespace Korvane {

namespace {
// Keeps the player's tactics in step with the replies and lays the unworn ones out over the store
// grids. The sheet tables are read once, when the singleton is built; after that, replies go
// through upItemsInfo, which decodes each entry, updates or creates the owned model, names its
// effects from the sheet, deletes the listed ids and then tells the listeners. m_tactics owns the
// models while m_grids only points at the same objects, so a removal has to clear both.
constexpr unsigned char kTacticsCode = 112;
} // namespace

TacticalListModel* TacticalListModel::instance() {
    // Built on the first call, which is when the configuration value and the sheets are read; the
    // object is never deleted.
    static TacticalListModel* s_instance = new TacticalListModel();
    return s_instance;
}

TacticalListModel::TacticalListModel() {
    resetGrids();
    TacticalInfo::readExpQuality();
    loadSheets();
}

// Drops the pointers without deleting a tactic, and writes i into each grid so that its index
// equals its position in m_grids.
void TacticalListModel::resetGrids() {
    for (int i = 0; i < kGridCount; ++i)
        m_grids[i] = TacticalGrid{i, nullptr};
}

void TacticalListModel::loadSheets() {
    KvDatabase* db = KvDatabase::shareDataBase();
    // When the database does not open, all three tables stay empty and the look-ups return default
    // records.
    if (!db->open()) return;
    KvDBReader* r = db->executeReader("select * from tactical");
    // A null reader skips only its own loop, so the next table is still queried.
    while (r && r->next()) {
        TacticalInfo t;
        t.setType(r->getString("type"));
        t.e_value = r->getString("e_value");
        t.id = r->getInt("id");
        t.name = r->getString("name");
        t.pic = r->getString("pic");
        t.quality = r->getInt("quality");
        t.lv = r->getInt("lv");
        t.max_lv = r->getInt("max_lv");
        t.exp = r->getInt("exp");
        t.intro = r->getString("intro");
        t.sell_coin = r->getInt("sell_coin");
        t.is_swap = r->getInt("is_swap");
        t.need_officer = r->getInt("need_officer");
        t.need_prop = r->getInt("need_prop");
        m_tacticalInfos.push_back(t);
    }
    r = db->executeReader("select * from tactical_lv");
    while (r && r->next()) {
        m_levels.push_back(
            {r->getInt("id"), r->getInt("lv"), r->getInt("quality"), r->getInt("up_need_exp")});
    }
    r = db->executeReader("select * from tactical_study");
    while (r && r->next()) {
        TacticalStudyInfo s;
        s.type = r->getInt("type");
        s.quality = r->getInt("quality");
        s.expendText = r->getString("expend");
        m_studies.push_back(s);
    }
    db->close();
}

void TacticalListModel::getTacticalsInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::TacticalGetTacticalsInfo, "", nullptr,
                                       "获取将魂信息");
}

void TacticalListModel::onHttpPostBack(PostInfo* info) {
    // A failed request changes neither the tactics nor the loaded flag, and no listener is told.
    if (!info || info->status != PostInfo::Success) return;
    KvHttpPost1::instance()->destroy(this);
    upItemsInfo(KvJsonParser::readJsonObject(info->reply.c_str()), true);
}

void TacticalListModel::upItemsInfo(eng::Dictionary* reply, bool markLoaded) {
    eng::Dictionary* block = replyObject(reply, "Tactical|upItemsInfo");
    // A reply without the block ends here: the loaded flag keeps its value and nobody is notified.
    if (!block) return;
    // "is_new" is carried but never empties the tactics.
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* item : *entries) {
            TacticalData data;
            data.decode(replyElementObject(item));
            // An owned tactic is updated in place rather than replaced, so a grid that points at
            // it stays valid.
            if (TacticalModel* owned = getTacticalModelById(data.id)) {
                owned->t_id = data.t_id;
                owned->lv = data.lv;
                owned->exp = data.exp;
                owned->up_exp = data.up_exp;
                owned->status = data.status;
                owned->g_id = data.g_id;
                owned->effects = setEffectInfo(data.effects);
                continue;
            }
            auto* model = new TacticalModel();
            model->info = getTacticalInfoByID(data.t_id);
            model->id = data.id;
            model->t_id = data.t_id;
            model->lv = data.lv;
            model->exp = data.exp;
            model->up_exp = data.up_exp;
            model->status = data.status;
            model->g_id = data.g_id;
            model->effects = setEffectInfo(data.effects);
            // Comes after the fields are filled, because addTacticalModel asks isWorn() to decide
            // whether the tactic gets a grid.
            addTacticalModel(model, -1);
        }
    } else if (replyMember(block, "info")) {
        eng::logWarning("TacticalListModel", "\"info\" of the tactics block is not a list");
    }
    // Deletions run after the merge, so an id found in both lists ends up removed.
    if (eng::Array* entries = replyArray(block, "del")) {
        for (eng::Ref* item : *entries) {
            auto* text = dynamic_cast<KvString*>(item);
            // An id that is not owned yields null, and deleting null does nothing, so an unknown
            // or repeated id has no effect.
            if (text) delete delTacticalModelById(replyToInt(text->getCString()));
        }
    } else if (replyMember(block, "del")) {
        eng::logWarning("TacticalListModel", "\"del\" of the tactics block is not a list");
    }
    if (markLoaded) m_loaded = true;
    // Runs for each block found, even one that carried neither list.
    updateFinish();
}

TacticalInfo TacticalListModel::getTacticalInfoByID(int id) const {
    for (const TacticalInfo& t : m_tacticalInfos) {
        if (t.id == id) return t;
    }
    return TacticalInfo();
}

TacticalModel* TacticalListModel::getTacticalModelById(int id) const {
    for (TacticalModel* t : m_tactics) {
        if (t->id == id) return t;
    }
    return nullptr;
}

TacticalModel* TacticalListModel::getTacticalModelByPos(int i) const {
    return i >= 0 && i < kGridCount ? m_grids[i].tactic : nullptr;
}

TacticalGrid* TacticalListModel::getTacticalGrid(int i) {
    return i >= 0 && i < kGridCount ? &m_grids[i] : nullptr;
}

TacticalGrid* TacticalListModel::getTacticalGridByid(int id) {
    for (TacticalGrid& g : m_grids) {
        if (g.tactic && g.tactic->id == id) return &g;
    }
    return nullptr;
}

TacticalGrid* TacticalListModel::getFirstEmptyGrid() {
    for (TacticalGrid& g : m_grids) {
        if (!g.tactic) return &g;
    }
    return nullptr;
}

// Ownership does not depend on getting a grid: a worn tactic, an index outside 0..19 other than
// -1, or -1 with all grids taken still adds the model to m_tactics, just without a place in the
// store.
void TacticalListModel::addTacticalModel(TacticalModel* model, int index) {
    if (!model) return;
    m_tactics.push_back(model);
    if (model->isWorn()) return;
    TacticalGrid* grid = index >= 0 && index < kGridCount ? &m_grids[index] : nullptr;
    if (index == -1) grid = getFirstEmptyGrid();
    if (grid) grid->tactic = model;
}

TacticalModel* TacticalListModel::delTacticalModelById(int id) {
    auto it = std::find_if(m_tactics.begin(), m_tactics.end(),
                           [id](const TacticalModel* t) { return t->id == id; });
    if (it == m_tactics.end()) return nullptr;
    TacticalModel* model = *it;
    // The grids hold bare pointers, so they must let go of the model before the caller gets it and
    // perhaps deletes it.
    for (TacticalGrid& g : m_grids) {
        if (g.tactic == model) g.tactic = nullptr;
    }
    m_tactics.erase(it);
    return model;
}

void TacticalListModel::sort() {
    // Emptied first because the filling loop may stop early: with 3 unworn tactics ahead of a worn
    // one, only grids 0 to 2 are written, and the other 17 must not keep old pointers.
    for (TacticalGrid& g : m_grids)
        g.tactic = nullptr;
    // Worn tactics go last among equal keys, so a tactic without a sheet row still gets a grid.
    std::stable_sort(m_tactics.begin(), m_tactics.end(), [](const TacticalModel* a, const TacticalModel* b) {
        // The higher sortId() comes first. This reorders m_tactics itself, so tactics() shows the
        // new order too.
        if (a->sortId() != b->sortId()) return a->sortId() > b->sortId();
        return !a->isWorn() && b->isWorn();
    });
    // With 25 unworn tactics the first 20 get a grid; the other five stay owned without one.
    for (std::size_t i = 0; i < m_tactics.size() && i < static_cast<std::size_t>(kGridCount); ++i) {
        if (m_tactics[i]->isWorn()) break;
        m_grids[i].tactic = m_tactics[i];
    }
}

// Both keys must match; the first such row wins, and a pair without a row gives a default record
// instead of an error.
TacticalLvInfo TacticalListModel::getTacticalLevelChildByLevelQuality(int lv, int quality) const {
    for (const TacticalLvInfo& l : m_levels) {
        if (l.lv == lv && l.quality == quality) return l;
    }
    return TacticalLvInfo();
}

TacticalStudyInfo TacticalListModel::getTacticalStudyChildByQuality(int quality) const {
    for (const TacticalStudyInfo& s : m_studies) {
        if (s.quality == quality) return s;
    }
    return TacticalStudyInfo();
}

void TacticalListModel::updateFinish() {
    listeners.notify([](TacticalListDelegate* listener) { listener->onTacticalkSel(kTacticsCode); });
}

void TacticalListModel::destroy(TacticalListDelegate* listener) {
    listeners.removeOne(listener);
}

std::vector<TacticalEffect> TacticalListModel::setEffectInfo(std::vector<TacticalEffect> effects) const {
    using Read = KvDBRowCache<int, EffectRow>::Read;
    for (TacticalEffect& e : effects) {
        // Id 0 means no effect, so it costs no query and the entry keeps its empty name.
        if (e.effectId == 0) continue;
        const EffectRow* row = m_effectRows.get(e.effectId, [&e](EffectRow& out) {
            KvDatabase* db = KvDatabase::shareDataBase();
            // Kept apart from Missing, so that a database that did not open is not taken for an
            // effect without a row.
            if (!db->open()) return Read::Unavailable;
            KvDBReader* r = db->executeReader("select id,name,value_type from effect where id=?",
                                              {KvDatabase::Value(e.effectId)});
            const bool found = r && r->next();
            if (found) {
                out.id = r->getInt("id");
                out.name = r->getString("name");
                out.valueType = r->getInt("value_type");
            }
            db->close();
            return found ? Read::Found : Read::Missing;
        });
        // Without a row the effect stays in the list with its id and value; only the name, row id
        // and value type remain as they came in.
        if (!row) continue;
        e.rowId = row->id;
        e.name = row->name;
        e.value_type = row->valueType;
    }
    return effects;
}

void TacticalListModel::clearData() {
    m_loaded = false;
    // Until resetGrids runs below, the grids still point at the deleted objects, so nothing may
    // read them in between. The sheet tables and the effect rows read so far are kept.
    for (TacticalModel* t : m_tactics)
        delete t;
    m_tactics.clear();
    resetGrids();
    m_prop = -1;
    TacticalInfo::readExpQuality();
}

} // namespace Korvane
