// The soldier model. Figure rows are read by bound id and kept, absent ones too; a row that names
// nothing counts as absent.
#include "model/SoldierModelList.h"

#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/BattleAssetText.h"
#include "model/CropModelList.h"
#include "model/KvAssetCopy.h"
#include "model/ReplyValue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Korvane {

namespace {

// Joins the soldier, figure and soul rows of the database to what the server says the player has.
// Loading takes two posts in a row: the soldier reply marks the owned types and posts the science
// command, whose reply fills the levels, sets m_loaded and tells the asker. keep files each
// delegate under its command in m_pending, so an answer reaches the one who asked for it, and a
// delegate has to go through destroy before it dies. Figures stay cached in m_figureRows, where
// each SoldierModel points, while clearData drops the player's state and the souls.
constexpr int kSoldierInfoCmd = commandId(KvCommand::SoldierGetSoldierInfo);
constexpr int kScienceCmd = commandId(KvCommand::SoldierGetSoldierScience);
constexpr int kAddSoldierCmd = commandId(KvCommand::SoldierDoAddSoldier);
constexpr int kUpScienceCmd = commandId(KvCommand::SoldierUpLvScience);
constexpr int kSoulCmd = commandId(KvCommand::SoldierGetSoldierSoul);

// Picture lists differ in length from row to row; a place past the end gives an empty name instead
// of a read outside the vector.
std::string part(const std::vector<std::string>& parts, std::size_t i) {
    return i < parts.size() ? parts[i] : std::string();
}

} // namespace

SoldierModelList* SoldierModelList::instance() {
    static SoldierModelList* s_instance = new SoldierModelList();
    return s_instance;
}

SoldierModelList::SoldierModelList() {
    loadSoldierDB();
}

void SoldierModelList::loadSoldierDB() {
    if (!m_soldiers.empty()) return;
    // The ids are gathered first and the figures fetched after the close. getRes opens and closes
    // the same shared database, which would end this query while it is still being read.
    std::vector<int> ids;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r = db->executeReader("select id from soldier where country = 1");
    while (r && r->next()) {
        const int id = r->getInt("id");
        // Event soldiers are never the player's own types.
        if (id == 14 || id == 15 || id == 16) continue;
        ids.push_back(id);
    }
    db->close();
    for (int id : ids) {
        auto soldier = std::make_unique<SoldierModel>();
        // The result may be null, for a row without a name for example. The soldier is kept all
        // the same, which is why the lookups below test res before they use it.
        soldier->res = getRes(id, KvFigureRes::Soldier);
        m_soldiers.push_back(std::move(soldier));
    }
}

// The cache key is the pair of kind and id, so soldier 5 and general 5 are two entries. NPC kinds
// are turned away here and go through getNPCRes.
KvFigureRes* SoldierModelList::getRes(int id, int kind) {
    if (id == 0 || (kind != KvFigureRes::Soldier && kind != KvFigureRes::General)) return nullptr;
    // A figure the sheet has no row for is remembered too: a report naming it asks no more.
    if (m_figureRows.knows({kind, id})) return m_figureRows.find({kind, id});
    return addRes(id, kind);
}

// Shares the cache with getRes; the kind in the key keeps an NPC figure apart from a player figure
// with the same id.
KvFigureRes* SoldierModelList::getNPCRes(int id, int kind) {
    if (id == 0 || (kind != KvFigureRes::NpcSoldier && kind != KvFigureRes::NpcGeneral)) return nullptr;
    if (m_figureRows.knows({kind, id})) return m_figureRows.find({kind, id});
    return addNPCRes(id, kind);
}

// Reads one row and lets fill set the columns that differ between the tables. A null result has
// two meanings that available tells apart: true means there is no usable row, false means the
// database could not be opened and nothing was looked up.
std::unique_ptr<KvFigureRes> SoldierModelList::readFigure(const char* sql, int id, int kind,
                                                          const FigureFill& fill, bool& available) {
    auto res = std::make_unique<KvFigureRes>();
    res->id = id;
    res->kind = static_cast<std::uint8_t>(kind);
    KvDatabase* db = KvDatabase::shareDataBase();
    available = db->open();
    if (!available) return nullptr;
    // With no row the block is skipped and the name stays empty, so the test after the close
    // covers a missing row as well as a nameless one.
    if (KvDBReader* r = db->executeReader(sql, {KvDatabase::Value(id)}); r && r->next()) {
        std::vector<std::string> pics;
        spliteStr(r->getCString("pic"), pics, '|');
        res->name = r->getString("name");
        res->size = static_cast<std::uint8_t>(r->getInt("size"));
        fill(*r, pics, *res);
    }
    db->close();
    // A row that names nothing is no figure.
    if (res->name.empty()) return nullptr;
    return res;
}

// Goes to the database without asking the cache first; getRes makes that check before it calls
// here.
KvFigureRes* SoldierModelList::addRes(int id, int kind) {
    if (kind != KvFigureRes::Soldier && kind != KvFigureRes::General) return nullptr;
    std::unique_ptr<KvFigureRes> res;
    bool available = false;
    if (kind == KvFigureRes::Soldier) {
        res = readFigure(
            "select * from soldier where id = ?", id, kind,
            [](KvDBReader& r, const std::vector<std::string>& pics, KvFigureRes& f) {
                // The order of the picture parts belongs to this table: icon, attack, defence. The
                // other tables lay theirs out differently, so each has its own fill.
                f.icon = part(pics, 0);
                f.attackAnimation = part(pics, 1);
                f.defendAnimation = part(pics, 2);
                f.mobility = static_cast<std::uint8_t>(r.getInt("mobility"));
                f.quality = static_cast<std::uint8_t>(r.getInt("quality"));
                f.need_prestige = r.getInt("need_prestige");
                f.type = static_cast<std::uint8_t>(r.getInt("type"));
                f.sub_type = static_cast<std::uint8_t>(r.getInt("sub_type"));
                f.attack_type = static_cast<std::uint8_t>(r.getInt("attack_type"));
                f.life = static_cast<std::uint16_t>(r.getInt("life"));
                f.crit = static_cast<std::uint16_t>(r.getInt("crit"));
                f.attack = static_cast<std::uint16_t>(r.getInt("attack"));
                f.block = static_cast<std::uint16_t>(r.getInt("block"));
                f.tenacity = static_cast<std::uint16_t>(r.getInt("tenacity"));
                f.wreck = static_cast<std::uint16_t>(r.getInt("wreck"));
                f.defense_1 = static_cast<std::uint16_t>(r.getInt("defense_1"));
                f.defense_2 = static_cast<std::uint16_t>(r.getInt("defense_2"));
                f.defense_3 = static_cast<std::uint16_t>(r.getInt("defense_3"));
                f.suppress = static_cast<std::uint8_t>(r.getInt("suppress"));
                f.unsuppress = static_cast<std::uint8_t>(r.getInt("unsuppress"));
            },
            available);
    } else {
        res = readFigure(
            "select name,pic,size,move_speed from general_list where id = ?", id, kind,
            [](KvDBReader& r, const std::vector<std::string>& pics, KvFigureRes& f) {
                // For generals the parts used here start at the third. A text with four parts
                // gives both animations and leaves the large and head pictures empty.
                f.attackAnimation = part(pics, 2);
                f.defendAnimation = part(pics, 3);
                f.largePicture = part(pics, 4);
                f.headPicture = part(pics, 5);
                // This table names the column move_speed, but it lands in the same mobility field
                // as for soldiers.
                f.mobility = static_cast<std::uint8_t>(r.getInt("move_speed"));
            },
            available);
    }
    // Nothing is cached when the database did not open, so a later call tries again. Keeping the
    // null would mark the figure as absent from then on.
    if (!available) return nullptr;
    // A figure the sheet has no row for is kept as such: a report naming it asks no more.
    return m_figureRows.keep({kind, id}, std::move(res));
}

// Works like addRes for the two NPC tables, with the same rule for what is cached.
KvFigureRes* SoldierModelList::addNPCRes(int id, int kind) {
    if (kind != KvFigureRes::NpcSoldier && kind != KvFigureRes::NpcGeneral) return nullptr;
    std::unique_ptr<KvFigureRes> res;
    bool available = false;
    if (kind == KvFigureRes::NpcSoldier) {
        res = readFigure(
            "select name,pic,size,mobility from npc_soldier where id = ?", id, kind,
            [](KvDBReader& r, const std::vector<std::string>& pics, KvFigureRes& f) {
                // The sheet gives just the middle of the name: a first part of "7" becomes
                // "soldier_animation_7_defend".
                f.defendAnimation = "soldier_animation_" + part(pics, 0) + "_defend";
                f.mobility = static_cast<std::uint8_t>(r.getInt("mobility"));
            },
            available);
    } else {
        res = readFigure(
            "select name,pic,size,move_speed from npc_general where id = ?", id, kind,
            [](KvDBReader& r, const std::vector<std::string>& pics, KvFigureRes& f) {
                f.defendAnimation = part(pics, 0);
                // The size is tested here instead of using part(), because adding the ending to an
                // empty part would leave ".png" as a name where the field should stay empty.
                if (pics.size() > 1) f.largePicture = pics[1] + ".png";
                if (pics.size() > 2) f.headPicture = pics[2] + ".png";
                f.mobility = static_cast<std::uint8_t>(r.getInt("move_speed"));
            },
            available);
    }
    if (!available) return nullptr;
    // res may be null here, which records that the sheet has no such figure.
    return m_figureRows.keep({kind, id}, std::move(res));
}

// Searches the player's own types. An event soldier such as id 14 gives null here, although getRes
// can still read its figure.
SoldierModel* SoldierModelList::getSoldierModel(int sId) const {
    for (const std::unique_ptr<SoldierModel>& s : m_soldiers) {
        if (s->res && s->res->id == sId) return s.get();
    }
    return nullptr;
}

// The caller owns the new SoldierModel and must delete it, but not its res, which belongs to the
// cache. It is separate from the player's list, so owned starts false and no reply updates it.
SoldierModel* SoldierModelList::getSoldierNewModel(int id) {
    KvFigureRes* res = getRes(id, KvFigureRes::Soldier);
    if (!res) return nullptr;
    auto* soldier = new SoldierModel();
    soldier->res = res;
    return soldier;
}

// Adds to out in the order the rows were read, without sorting or clearing it; the pointers stay
// owned by this model.
void SoldierModelList::getSoldierlist(int quality, std::vector<SoldierModel*>& out) const {
    for (const std::unique_ptr<SoldierModel>& s : m_soldiers) {
        if (s->res && s->res->quality == quality) out.push_back(s.get());
    }
}

void SoldierModelList::getSdlistByType(int type, std::vector<SoldierModel*>& out) const {
    for (const std::unique_ptr<SoldierModel>& s : m_soldiers) {
        if (s->res && s->res->type == type) out.push_back(s.get());
    }
    // Sorts everything in out, including what was there before the call. Entries that are null or
    // have no figure count as 0, and equal values keep their order.
    std::stable_sort(out.begin(), out.end(), [](const SoldierModel* a, const SoldierModel* b) {
        const int pa = a && a->res ? a->res->need_prestige : 0;
        const int pb = b && b->res ? b->res->need_prestige : 0;
        return pa < pb;
    });
}

// Types 1 to 3 are stored at places 0 to 2, so type 3 reads m_scienceLv[2]; any other type gives
// 0.
int SoldierModelList::getScienceLv(int soldierType) const {
    return soldierType >= 1 && soldierType <= 3 ? m_scienceLv[soldierType - 1] : 0;
}

void SoldierModelList::raiseScienceLv(int soldierType) {
    if (soldierType < 1 || soldierType > 3) return;
    std::uint8_t& lv = m_scienceLv[soldierType - 1];
    // The level is held in 8 bits, so it stops at 255 instead of wrapping round to 0.
    if (lv < 255) ++lv;
}

// The constructor does not call this, so getShowInfo finds nothing until it has run.
void SoldierModelList::loadShowXml() {
    readShowFile(KvAssetCopy::copyToWritable("assets/show_fight.xml", "show_fight.xml"), m_showInfos);
}

bool SoldierModelList::readShowFile(const std::string& path, std::vector<std::unique_ptr<KvShowInfo>>& out) {
    return readXmlRecords(path, "SoldierModelList", [&out](const XmlFields& fields) {
        auto show = std::make_unique<KvShowInfo>();
        for (const auto& [name, text] : fields) {
            if (std::strcmp(name, "id") == 0) {
                std::vector<std::string> parts;
                spliteStr(text, parts, '|');
                // Skips this attribute alone; the record is still added, with its names left
                // empty.
                if (parts.size() != 2) continue;
                // Either side of the '|' may be empty. That name is then left empty instead of
                // being made from nothing.
                if (!parts[0].empty()) show->name = animationName(parts[0], ".png");
                if (!parts[1].empty()) show->secondName = animationName(parts[1], ".png");
            } else if (std::strcmp(name, "weaponPic") == 0) {
                show->weaponPic = animationName(text, ".png");
            } else if (std::strcmp(name, "weaponSpeed") == 0) {
                show->weaponSpeed = replyToInt(text);
            } else if (std::strcmp(name, "posAtt") == 0) {
                readHalfPoint(text, show->posAtt);
            } else if (std::strcmp(name, "posDef") == 0) {
                readHalfPoint(text, show->posDef);
            }
        }
        out.push_back(std::move(show));
    });
}

KvShowInfo* SoldierModelList::getShowInfo(const std::string& name) const {
    // Records can have an empty name or second name, so an empty search would match one of those
    // by accident.
    if (name.empty()) return nullptr;
    for (const std::unique_ptr<KvShowInfo>& s : m_showInfos) {
        if (s->name == name || s->secondName == name) return s.get();
    }
    return nullptr;
}

void SoldierModelList::loadSoul() {
    if (!m_souls.empty()) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r = db->executeReader("select id,name,pic,max_lv,effect,soldier_type from soldier_soul");
    while (r && r->next()) {
        const int id = r->getInt("id");
        // Ids start at 1, and the index below relies on it: 0 would give a negative remainder.
        if (id < 1) {
            eng::logWarning("SoldierModelList", "soul id %d skipped", id);
            continue;
        }
        auto soul = std::make_unique<KvSoulInfo>();
        soul->pic = r->getString("pic");
        soul->name = r->getString("name");
        // Ids run in groups of seven: 1 gives 0, 7 gives 6, 8 starts again at 0 and 10 gives 2.
        // Together with soldier_type this index is what getSoul(soldierType, index) looks for.
        soul->index = static_cast<std::uint8_t>((id - 1) % 7);
        soul->max_lv = static_cast<std::uint8_t>(r->getInt("max_lv"));
        soul->soldier_type = static_cast<std::uint8_t>(r->getInt("soldier_type"));
        m_souls.push_back(std::move(soul));
    }
    db->close();
}

// The table is read on the first call for all souls at once. Null means the database could not be
// opened; a soul without steps gives an empty list, so callers can tell the two apart.
const std::vector<KvSoulInfo::Step>* SoldierModelList::soulSteps(int soulId) {
    if (!m_soulStepsRead) {
        KvDatabase* db = KvDatabase::shareDataBase();
        if (!db->open()) return nullptr;
        // Set after the open succeeded, so a failed open is tried again, and set even if the table
        // proves empty, so that it is not queried on each call.
        m_soulStepsRead = true;
        KvDBReader* r =
            db->executeReader("select up_id,quality,up_max_lv,get_s_id from soldier_soul_prop order by id");
        while (r && r->next()) {
            KvSoulInfo::Step step;
            step.quality = r->getInt("quality");
            step.upMaxLv = r->getInt("up_max_lv");
            // The source is chapter and stage: "3|12" gives chapter 3 and stage 12, and "3" alone
            // gives stage 0.
            std::vector<std::string> parts;
            spliteStr(r->getCString("get_s_id"), parts, '|');
            // An empty source leaves no material stage rather than reading past the parts.
            step.chapter = parts.empty() ? 0 : static_cast<std::uint16_t>(replyToInt(parts[0].c_str()));
            step.stage = parts.size() > 1 ? static_cast<std::uint32_t>(replyToInt(parts[1].c_str())) : 0;
            // The query is ordered by id, so the steps of each soul are added in that order.
            m_soulSteps[r->getInt("up_id")].push_back(step);
        }
        db->close();
    }
    // Static, because the function returns its address; a local list would be gone by the time the
    // caller reads it.
    static const std::vector<KvSoulInfo::Step> kNone;
    auto found = m_soulSteps.find(soulId);
    return found == m_soulSteps.end() ? &kNone : &found->second;
}

KvSoulInfo* SoldierModelList::getSoul(int soldierType, int index) const {
    for (const std::unique_ptr<KvSoulInfo>& s : m_souls) {
        if (s->soldier_type == soldierType && s->index == index) return s.get();
    }
    return nullptr;
}

// The pointer is good until clearData, which frees the souls. Code that holds a soul for longer
// should take the copy from getSoulInfo.
KvSoulInfo* SoldierModelList::getSoul(int id) const {
    for (const std::unique_ptr<KvSoulInfo>& s : m_souls) {
        if (s->id() == id) return s.get();
    }
    return nullptr;
}

// An unknown id gives a default record instead of null, so the caller needs no test but cannot
// tell the two cases apart by a pointer.
KvSoulInfo SoldierModelList::getSoulInfo(int id) const {
    const KvSoulInfo* soul = getSoul(id);
    return soul ? *soul : KvSoulInfo();
}

// Each command remembers its latest asker, so a second request for the same command takes over the
// answer of the first. A null delegate is stored as well and silences the reply.
void SoldierModelList::keep(int cmdId, SoldierModelListDelegate* delegate) {
    listener = delegate;
    m_pending[cmdId] = delegate;
}

// The entries are set to null and not erased. A reply still on its way then finds no one to call
// and its data is applied as usual.
void SoldierModelList::destroy(SoldierModelListDelegate* delegate) {
    if (!delegate) return;
    if (listener == delegate) listener = nullptr;
    for (auto& entry : m_pending)
        if (entry.second == delegate) entry.second = nullptr;
}

SoldierModelListDelegate* SoldierModelList::listenerFor(int cmdId) const {
    // Uses find so that a lookup adds no entry; a command never asked for and one whose asker was
    // dropped both give null.
    auto found = m_pending.find(cmdId);
    return found == m_pending.end() ? nullptr : found->second;
}

void SoldierModelList::getSevData(SoldierModelListDelegate* delegate) {
    // The load ends with the science reply, which tells the asker.
    if (delegate) keep(kScienceCmd, delegate);
    // True only after the science reply, so a call made between the two replies starts the chain
    // again from its first post.
    if (!m_loaded) {
        sendGetSevData();
        return;
    }
    // Only the asker hears of a load it did not wait for; a stale pending tab is not woken.
    if (delegate) delegate->onSoldierpGetDataBack();
}

// Posts the first half of the load; onSoldierInfo posts the second half.
void SoldierModelList::sendGetSevData() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SoldierGetSoldierInfo, "", nullptr,
                                       commonText("Post_getSoldierInfo"));
}

// A successful reply only tells the asker. It does not set owned, which changes when a soldier
// block arrives in onSoldierInfo.
void SoldierModelList::doAddSoldier(SoldierModelListDelegate* delegate, int sId) {
    keep(kAddSoldierCmd, delegate);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SoldierDoAddSoldier,
                                       KvString::format("&s_id=%d", sId)->getCString(), nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

// The reply is handed to the crop model and does not change m_scienceLv; raiseScienceLv is the
// method that adds a level there.
void SoldierModelList::upLvScience(SoldierModelListDelegate* delegate, int sId) {
    keep(kUpScienceCmd, delegate);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SoldierUpLvScience,
                                       KvString::format("&s_id=%d", sId)->getCString(), nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

void SoldierModelList::getSoldierSoul(SoldierModelListDelegate* delegate) {
    keep(kSoulCmd, delegate);
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SoldierGetSoldierSoul, "", nullptr,
                                       commonText("Post_getSoldierSoul"));
}

void SoldierModelList::onHttpPostBack(PostInfo* info) {
    // A failed post ends here: nothing is changed and the asker is not told.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    switch (info->cmdId) {
    case kSoldierInfoCmd:
        onSoldierInfo(reply);
        break;
    case kScienceCmd:
        onScience(reply);
        break;
    case kAddSoldierCmd: {
        int ok = 0;
        SoldierModelListDelegate* asker = listenerFor(kAddSoldierCmd);
        if (replyInt(replyObject(reply, "soldier|doaddsoldier"), "is_ok", ok) && ok == 1 && asker)
            asker->doAddSoldierBack();
        break;
    }
    case kUpScienceCmd: {
        int ok = 0;
        if (!replyInt(replyObject(reply, "soldier|uplvscience"), "is_ok", ok) || ok != 1) break;
        // The crop model takes its members and its corps list from this same reply before the
        // asker is called, so a screen that redraws in its callback shows the new values.
        CropModelList::instance()->upMembers(reply);
        CropModelList::instance()->upCorpsList(reply);
        // Looked up after the updates, so an asker that was dropped during them is not called.
        if (SoldierModelListDelegate* asker = listenerFor(kUpScienceCmd)) asker->upLvScienceBack();
        break;
    }
    case kSoulCmd:
        onSouls(reply);
        break;
    default:
        break;
    }
}

void SoldierModelList::onSoldierInfo(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "Soldier|upSoldierInfo");
    if (!block) {
        eng::logWarning("SoldierModelList", "soldier reply without its block");
        // Ends the chain here: no science post follows, m_loaded stays false and the asker hears
        // nothing. The next getSevData starts over.
        return;
    }
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* item : *entries) {
            int sId = 0;
            if (!replyInt(replyElementObject(item), "s_id", sId)) continue;
            // This only ever sets the flag; a type missing from the list keeps what it had until
            // clearData.
            if (SoldierModel* soldier = getSoldierModel(sId)) soldier->owned = true;
        }
    }
    // Sent even when the reply had no list, because the load can finish only through the science
    // reply.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SoldierGetSoldierScience, "", nullptr,
                                       "获取士兵信息");
}

void SoldierModelList::onScience(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "soldier|getsoldierscience");
    if (!block) {
        eng::logWarning("SoldierModelList", "science reply without its member");
        return;
    }
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* item : *entries) {
            eng::Dictionary* entry = replyElementObject(item);
            int sId = 0;
            int lv = 0;
            // The id is used as an index below, so values outside 1 to 3 must be skipped here or
            // they would write past m_scienceLv.
            if (!replyInt(entry, "s_id", sId) || sId < 1 || sId > 3) continue;
            replyInt(entry, "lv", lv);
            // For example s_id 2 with lv 5 sets m_scienceLv[1] to 5.
            m_scienceLv[sId - 1] = static_cast<std::uint8_t>(lv);
        }
    }
    // Set even when the list is absent, and before the asker is called, so a further getSevData
    // answers at once.
    m_loaded = true;
    if (SoldierModelListDelegate* asker = listenerFor(kScienceCmd)) asker->onSoldierpGetDataBack();
}

void SoldierModelList::onSouls(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "soldier|getsoldiersoul");
    if (!block) {
        eng::logWarning("SoldierModelList", "soul reply without its member");
        return;
    }
    // The souls were dropped at logout; the reply needs them back.
    loadSoul();
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* item : *entries) {
            eng::Dictionary* entry = replyElementObject(item);
            int sId = 0;
            if (!replyInt(entry, "s_id", sId)) continue;
            KvSoulInfo* soul = getSoul(sId);
            // A soul the sheet does not have is skipped; the rest of the list is still applied.
            if (!soul) continue;
            int lv = 0;
            replyInt(entry, "lv", lv);
            // Set before the effect text is read, so an entry without one still gets its new
            // level.
            soul->setLv(lv);
            std::string effect;
            if (!replyText(entry, "effect", effect)) continue;
            std::vector<std::string> parts;
            spliteStr(effect.c_str(), parts, '|');
            for (const std::string& p : parts) {
                std::vector<std::string> pair;
                spliteStr(p.c_str(), pair, ':');
                if (pair.size() < 2) continue;
                // Takes the number after the colon and ignores the key before it. Each pair
                // overwrites the last one, so "1:20|2:35" ends with 35.
                soul->effect_value = static_cast<std::uint16_t>(replyToInt(pair[1].c_str()));
            }
        }
    }
    if (SoldierModelListDelegate* asker = listenerFor(kSoulCmd)) asker->getSoldierSoulBack();
}

// The soldiers and their figures stay, since they come from the sheets. m_pending stays too, so a
// request still open reaches its asker unless destroy removed it.
void SoldierModelList::clearData() {
    for (const std::unique_ptr<SoldierModel>& s : m_soldiers)
        s->owned = false;
    for (std::uint8_t& lv : m_scienceLv)
        lv = 0;
    // The player's level and effect are stored in the same records as the sheet columns, so the
    // whole records go and loadSoul makes fresh ones. Pointers from getSoul are invalid after
    // this.
    m_souls.clear();
    m_loaded = false;
}

} // namespace Korvane
