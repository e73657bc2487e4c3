// The generals model. The sheets and the name tables are read once at creation; the roster follows
// the server's update blocks. Generals are freed only after the formation slots have let go of them.
#include "model/GeneralListModel.h"

#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvSheetSingleton.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/CropModelList.h"
#include "model/KvAssetCopy.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>

namespace Korvane {

namespace {

// Loads the static sheets into memory and keeps two lists of generals in step with the server: the
// roster and the candidates. A reply block is applied in a fixed order: optional reset, additions
// and updates, deletions, relinking of the formation slots, then notification of the listeners.
// Generals are raw pointers that move between the lists, so a general may be freed only when
// neither list keeps it. Lookups compare g_id, while the decisions about freeing compare pointers.
constexpr int kGeneralsCmd = commandId(KvCommand::GeneralGetGenerals);
constexpr unsigned char kGeneralsCode = 136;

// Sets entry value of a name table; a value outside the table is ignored.
void setName(std::string* table, int count, int value, const char* name) {
    if (value < 0 || value >= count) {
        eng::logWarning("GeneralListModel", "name index %d outside 0..%d", value, count - 1);
        return;
    }
    // A std::string can't be assigned a null pointer, so an element without a name attribute
    // stores an empty name.
    table[value] = name ? name : "";
}

// Unpacks the text "type:id:num", so "3:12:5" gives type 3, id 12 and num 5. Parts that are
// missing keep the defaults of ItemInfo, and a column that reads as the number 0 gives a default
// item.
ItemInfo needItem(KvDBReader* r) {
    ItemInfo item;
    if (r->getInt("need_item") == 0) return item;
    std::vector<std::string> parts;
    spliteStr(r->getCString("need_item"), parts, ':');
    int* values[3] = {&item.type, &item.id, &item.num};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i)
        *values[i] = replyToInt(parts[i].c_str());
    return item;
}

} // namespace

GeneralListModel* GeneralListModel::instance() {
    return KvSheetSingleton<GeneralListModel>::instance();
}

GeneralListModel::GeneralListModel() {
    readSheets();
}

// Each loader opens and closes the shared database itself, so they run one after another and none
// may be called while another still reads.
void GeneralListModel::readSheets() {
    loadGeneralXML();
    getGeneralInfoList();
    getAdaptiveInfoList();
    getTalentInfoList();
    getGeneralLevelInfoList();
}

// The three lists are cleared first because their loaders append, and a second read would
// otherwise double every row. The static name and colour tables are overwritten by index instead,
// so an entry the new data no longer names keeps its old value. The roster and the candidates are
// left alone.
void GeneralListModel::reloadSheets() {
    m_generalInfos.clear();
    m_talentInfos.clear();
    m_levelInfos.clear();
    readSheets();
}

// The asset is copied out first because the XML reader opens its input by file path.
void GeneralListModel::loadGeneralXML() {
    readGeneralConfig(KvAssetCopy::copyToWritable("assets/generalconfig.xml", "generalconfig.xml"));
}

// Sorts the children of the root into name tables by element name and ignores unknown elements.
// False means the document could not be used and the tables are unchanged; true doesn't promise
// that every entry was accepted, since setName() drops values outside its table.
bool GeneralListModel::readGeneralConfig(const std::string& path) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        eng::logWarning("GeneralListModel", "%s cannot be read or has no root element", path.c_str());
        return false;
    }
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        const char* name = e->Name();
        const int value = replyToInt(e->Attribute("value"));
        const char* text = e->Attribute("name");
        if (std::strcmp(name, "quality") == 0) {
            setName(GeneralInfo::QUALITY_NAME, GeneralInfo::QUALITY_COUNT, value, text);
        } else if (std::strcmp(name, "trianlv") == 0) {
            setName(GeneralInfo::TRIAN_NAME, GeneralInfo::TRIAN_COUNT, value, text);
        } else if (std::strcmp(name, "profession") == 0) {
            setName(GeneralInfo::PROFESSION_NAME, GeneralInfo::PROFESSION_COUNT, value, text);
        } else if (std::strcmp(name, "attackType") == 0) {
            setName(GeneralInfo::ATTACK_TYPE_NAME, GeneralInfo::ATTACK_TYPE_COUNT, value, text);
        }
    }
    return true;
}

void GeneralListModel::getGeneralInfoList() {
    KvDatabase* db = KvDatabase::shareDataBase();
    // When the database can't be opened the list stays empty, and getGeneralInfoById() then
    // answers with an id 0 record.
    if (!db->open()) return;
    KvDBReader* r = db->executeReader("select * from general_list");
    // A null reader, such as from a failed query, skips the loop but still reaches the close
    // below.
    while (r && r->next()) {
        GeneralInfo g;
        g.setPic(r->getString("pic"));
        g.setCanEquip(r->getString("can_equip"));
        g.setTalent(r->getString("talent"));
        g.name = r->getString("name");
        // Maps each integer column to its member, so a new integer column needs only a member and
        // a row here. The text columns and need_item are handled outside the table because they
        // need other conversions.
        static const struct {
            const char* column;
            int GeneralInfo::*field;
        } kColumns[] = {
            {"id", &GeneralInfo::id},
            {"profession", &GeneralInfo::profession},
            {"size", &GeneralInfo::size},
            {"command", &GeneralInfo::command},
            {"command_add", &GeneralInfo::command_add},
            {"c_u_q", &GeneralInfo::c_u_q},
            {"takeo", &GeneralInfo::takeo},
            {"takeo_add", &GeneralInfo::takeo_add},
            {"t_u_q", &GeneralInfo::t_u_q},
            {"strategy", &GeneralInfo::strategy},
            {"strategy_add", &GeneralInfo::strategy_add},
            {"s_u_q", &GeneralInfo::s_u_q},
            {"quality", &GeneralInfo::quality},
            {"attack", &GeneralInfo::attack},
            {"attack_add", &GeneralInfo::attack_add},
            {"attack_type", &GeneralInfo::attack_type},
            {"attack_range", &GeneralInfo::attack_range},
            {"move_speed", &GeneralInfo::move_speed},
            {"defense_1", &GeneralInfo::defense_1},
            {"defense_1_add", &GeneralInfo::defense_1_add},
            {"defense_2", &GeneralInfo::defense_2},
            {"defense_2_add", &GeneralInfo::defense_2_add},
            {"defense_3", &GeneralInfo::defense_3},
            {"defense_3_add", &GeneralInfo::defense_3_add},
            {"crit", &GeneralInfo::crit},
            {"crit_add", &GeneralInfo::crit_add},
            {"block", &GeneralInfo::block},
            {"block_add", &GeneralInfo::block_add},
            {"tenacity", &GeneralInfo::tenacity},
            {"tenacity_add", &GeneralInfo::tenacity_add},
            {"wreck", &GeneralInfo::wreck},
            {"wreck_add", &GeneralInfo::wreck_add},
            {"skill_atk", &GeneralInfo::skill_atk},
            {"skill_atk_add", &GeneralInfo::skill_atk_add},
            {"skill_dfd", &GeneralInfo::skill_dfd},
            {"skill_dfd_add", &GeneralInfo::skill_dfd_add},
            {"life", &GeneralInfo::life},
            {"life_add", &GeneralInfo::life_add},
            {"anger_get", &GeneralInfo::anger_get},
            {"skill_point", &GeneralInfo::skill_point},
            {"type", &GeneralInfo::type},
            {"need_prestige", &GeneralInfo::need_prestige},
        };
        for (const auto& c : kColumns)
            g.*(c.field) = r->getInt(c.column);
        g.need_item = needItem(r);
        m_generalInfos.push_back(g);
    }
    db->close();
}

void GeneralListModel::getAdaptiveInfoList() {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r = db->executeReader("select * from adaptive");
    while (r && r->next()) {
        const int id = r->getInt("id");
        // The id is used directly as an array index. A bad row is skipped and the rows after it
        // are still read.
        if (id < 0 || id >= GeneralInfo::ADAPTIVE_COUNT) {
            eng::logWarning("GeneralListModel", "adaptive id %d outside 0..6", id);
            continue;
        }
        GeneralInfo::ADAPTIVE_NAME[id] = r->getString("name");
        GeneralInfo::ADAPTIVE_COLOR[id] = r->getInt("color");
    }
    db->close();
}

void GeneralListModel::getTalentInfoList() {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r = db->executeReader("select * from talent");
    while (r && r->next()) {
        TalentInfo t;
        t.id = r->getInt("id");
        t.name = r->getString("name");
        t.pic = r->getString("pic");
        t.intro = r->getString("intro");
        t.setEffect(r->getString("effect"));
        m_talentInfos.push_back(t);
    }
    db->close();
}

void GeneralListModel::getGeneralLevelInfoList() {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    // The query sets no order, so the list has whatever order the database returns, and the
    // lookups below take the first match in it.
    KvDBReader* r = db->executeReader("select * from general_up_exp");
    while (r && r->next()) {
        GeneralLevelInfo l;
        l.lv = r->getInt("lv");
        l.exp = r->getInt("exp");
        l.soldier_num = r->getInt("soldier_num");
        l.tactical_num = r->getInt("tactical_num");
        m_levelInfos.push_back(l);
    }
    db->close();
}

void GeneralListModel::getGenerals() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::GeneralGetGenerals, "", nullptr, "获取将领数据");
}

void GeneralListModel::onHttpPostBack(PostInfo* info) {
    // A failed post leaves the roster and the loaded flag as they were.
    if (!info || info->status != PostInfo::Success) return;
    KvHttpPost1::instance()->destroy(this);
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId != kGeneralsCmd) return;
    if (!replyMember(reply, "General|upGenerals")) {
        eng::logWarning("GeneralListModel", "roster reply without its block");
        KvTextManage* texts = KvTextManage::instance();
        KvDialog::showMessageBox(texts->get("common_CN.json", "CURLE_BADDATA"),
                                 texts->get("common_CN.json", "tip"), nullptr);
        return;
    }
    // Set before the update, because updateGenerals() notifies the listeners and they should
    // already find the model loaded.
    m_loaded = true;
    updateGenerals(reply);
}

// The formation slots let go before the delete; the other way round they would briefly point to
// freed memory. The caller must take the general out of the lists itself.
void GeneralListModel::freeGeneral(GeneralModel* general) {
    CropModelList::instance()->releaseGeneral(general);
    delete general;
}

// Only the roster goes. Candidates stay, and the listeners are not told.
void GeneralListModel::clearData() {
    m_loaded = false;
    dropRoster();
}

void GeneralListModel::dropRoster() {
    for (GeneralModel* general : m_generals) {
        // A general that also waits as a candidate stays alive there.
        if (std::find(m_candidates.begin(), m_candidates.end(), general) == m_candidates.end())
            freeGeneral(general);
    }
    m_generals.clear();
}

// Applies either a full roster (is_new not 0) or a set of changes. Without the block it returns
// before anything changes and without notifying anyone.
void GeneralListModel::updateGenerals(eng::Dictionary* reply) {
    if (!replyMember(reply, "General|upGenerals")) return;
    eng::Dictionary* block = replyObject(reply, "General|upGenerals");
    int isNew = 0;
    replyInt(block, "is_new", isNew);
    // Dropping comes before the entries are read, so each one in a full roster is added afresh, or
    // taken back from the candidates, instead of updating an old general.
    if (isNew != 0) dropRoster();
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* item : *entries) {
            GeneralData data;
            data.init();
            data.decode(replyElementObject(item));
            const int gId = data.g_id.present ? data.g_id.value : 0;
            if (GeneralModel* general = getGeneralModel(gId)) {
                // A general already in the roster is updated in place, so pointers to it stay
                // valid. It gets an empty sheet record; the sheet row is looked up only for a
                // general that joins.
                general->fillData(data, GeneralInfo());
                continue;
            }
            // A general back from the candidates keeps its record.
            GeneralModel* general = getCandGeneralModel(gId);
            if (!general) general = new GeneralModel();
            // Filled before it is added, because addGeneralModel() uses its g_id to detect
            // duplicates and to clear the candidate entry.
            general->fillData(data, getGeneralInfoById(gId));
            addGeneralModel(general);
        }
    } else if (replyMember(block, "info")) {
        eng::logWarning("GeneralListModel", "\"info\" of the generals block is not a list");
    }
    // Deletions run after additions, so a general named in both lists ends up outside the roster.
    if (eng::Array* entries = replyArray(block, "del")) {
        for (eng::Ref* item : *entries) {
            auto* text = dynamic_cast<KvString*>(item);
            if (!text) continue;
            GeneralModel* general = delGeneralModel(replyToInt(text->getCString()));
            // Nobody else holds a general that a candidate of the same id already stands for.
            if (general && getCandGeneralModel(general->g_id) != general) freeGeneral(general);
        }
    } else if (replyMember(block, "del")) {
        eng::logWarning("GeneralListModel", "\"del\" of the generals block is not a list");
    }
    // Slots that held a general of a rebuilt roster take its successor by g_id.
    CropModelList::instance()->relinkGenerals();
    // Comes last, so listeners see the final roster and slots that are already relinked.
    updateFinish();
}

// Null when the id is not in the roster. At most one general can match, since addGeneralModel()
// refuses a second one with the same g_id.
GeneralModel* GeneralListModel::getGeneralModel(int gId) const {
    for (GeneralModel* general : m_generals) {
        if (general->g_id == gId) return general;
    }
    return nullptr;
}

GeneralModel* GeneralListModel::getCandGeneralModel(int gId) const {
    for (GeneralModel* general : m_candidates) {
        if (general->g_id == gId) return general;
    }
    return nullptr;
}

// Sorts the stored roster itself, highest sortId first, and returns a copy of the pointers. The
// generals still belong to the model, so the result must not be kept across an update that may
// free them.
std::vector<GeneralModel*> GeneralListModel::getGeneralList() {
    std::stable_sort(m_generals.begin(), m_generals.end(),
                     [](const GeneralModel* a, const GeneralModel* b) { return a->sortId() > b->sortId(); });
    return m_generals;
}

std::vector<GeneralModel*> GeneralListModel::getCanGeneralList() {
    // Equal prestige keeps the order in which the generals left.
    std::stable_sort(m_candidates.begin(), m_candidates.end(),
                     [](const GeneralModel* a, const GeneralModel* b) {
                         return a->info().need_prestige > b->info().need_prestige;
                     });
    return m_candidates;
}

GeneralInfo GeneralListModel::getGeneralInfoById(int id) const {
    for (const GeneralInfo& g : m_generalInfos) {
        if (g.id == id) return g;
    }
    return GeneralInfo();
}

// The new general enters neither list, so the caller has to delete it or hand it on. Its g_id is
// set separately, so it holds even when the sheet has no such row.
GeneralModel* GeneralListModel::getGeneralNewModel(int id) const {
    auto* general = new GeneralModel();
    general->setInfo(getGeneralInfoById(id));
    general->g_id = id;
    return general;
}

TalentInfo GeneralListModel::getTalentInfo(int id) const {
    for (const TalentInfo& t : m_talentInfos) {
        if (t.id == id) return t;
    }
    return TalentInfo();
}

GeneralLevelInfo GeneralListModel::getGeneralLevelInfoByLV(int lv) const {
    for (const GeneralLevelInfo& l : m_levelInfos) {
        if (l.lv == lv) return l;
    }
    return GeneralLevelInfo();
}

// Takes the first row with exactly n. With levels 10 and 11 both at 2 and level 10 stored first, n
// = 2 gives level 10. A count that no row has gives the all-zero record.
GeneralLevelInfo GeneralListModel::getGeneralLevelInfoByTNum(int n) const {
    for (const GeneralLevelInfo& l : m_levelInfos) {
        if (l.tactical_num == n) return l;
    }
    return GeneralLevelInfo();
}

// Moves a general into the roster and removes the candidate entry of the same id, so that the id
// isn't in both lists. A null or an id already in the roster is ignored, and the caller then still
// holds the model.
void GeneralListModel::addGeneralModel(GeneralModel* model) {
    if (!model || getGeneralModel(model->g_id)) return;
    m_candidates.erase(std::remove_if(m_candidates.begin(), m_candidates.end(),
                                      [model](const GeneralModel* c) { return c->g_id == model->g_id; }),
                       m_candidates.end());
    m_generals.push_back(model);
}

GeneralModel* GeneralListModel::delGeneralModel(int gId) {
    auto it = std::find_if(m_generals.begin(), m_generals.end(),
                           [gId](const GeneralModel* g) { return g->g_id == gId; });
    if (it == m_generals.end()) return nullptr;
    // Read before the erase, which invalidates the iterator.
    GeneralModel* general = *it;
    m_generals.erase(it);
    // Keeps the candidates unique by g_id. The general is returned either way, so the caller must
    // check whether it was stored.
    if (!getCandGeneralModel(gId)) m_candidates.push_back(general);
    return general;
}

void GeneralListModel::addCanGeneralModel(GeneralModel* model) {
    if (!model || getCandGeneralModel(model->g_id)) return;
    m_candidates.push_back(model);
}

// Hands the general back without freeing it, or null for an unknown id. From here on the candidate
// list no longer keeps it.
GeneralModel* GeneralListModel::delCanGeneralModel(int gId) {
    auto it = std::find_if(m_candidates.begin(), m_candidates.end(),
                           [gId](const GeneralModel* g) { return g->g_id == gId; });
    if (it == m_candidates.end()) return nullptr;
    GeneralModel* general = *it;
    m_candidates.erase(it);
    return general;
}

void GeneralListModel::updateFinish() {
    listeners.notify([](GeneralListDelegate* listener) { listener->onGeneralSel(kGeneralsCode); });
}

// Only unregisters the listener and deletes nothing. A listener must do this before it dies,
// because updates call it through a plain pointer.
void GeneralListModel::destroy(GeneralListDelegate* listener) {
    listeners.removeOne(listener);
}

} // namespace Korvane
