// The own-union request, its reply and the union sheets.
#include "model/UnionModel.h"

#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvSheetSingleton.h"
#include "frame/KvString.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

#include <cstdlib>
#include <string>

namespace Korvane {

namespace {

// Keeps the player's own union and the four union sheets. The sheets are loaded at construction,
// and lookups copy rows out of them, with a default row when nothing matches. getSelfUnionInfo
// notes whether a window is wanted and posts the request; onHttpPostBack stores the union's
// fields, effects and logs and opens the home or list window if asked. Effects in a reply carry
// just an id and a value, so the effect sheet must be loaded before a reply is read.
constexpr const char* kTag = "UnionModel";
constexpr const char* kSelfUnion = "union|getselfunioninfo";

std::string converted(const eng::Dictionary* dict, const char* key) {
    std::string text;
    // A missing key gives empty text, so a caller that assigns the result clears the old name.
    if (!replyText(dict, key, text)) return std::string();
    return KvRCHelper::serverText(text);
}

// The member, or the second one when the first is absent.
eng::Dictionary* eitherObject(const eng::Dictionary* reply, const char* first, const char* second) {
    // Presence alone decides: if the first member is there, the second is not tried, even when the
    // first cannot be read as an object.
    if (replyMember(reply, first)) return replyObject(reply, first);
    if (replyMember(reply, second)) return replyObject(reply, second);
    return nullptr;
}

// The objects of an array member; anything else in it is skipped.
std::vector<eng::Dictionary*> objectsOf(const eng::Dictionary* dict, const char* key) {
    std::vector<eng::Dictionary*> out;
    eng::Array* list = replyArray(dict, key);
    // A missing array gives a null list and so an empty result.
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        eng::Ref* element = list->objectAtIndex(i);
        // Tested before decoding, so one bad entry is logged and dropped while the others are
        // still returned.
        if (!replyIsObjectText(element)) {
            eng::logWarning(kTag, "\"%s\" entry %zu is no object, skipped", key, i);
            continue;
        }
        out.push_back(replyElementObject(element));
    }
    return out;
}

bool isNumber(const std::string& text) {
    // The sign is skipped only when something follows it, so a lone "-" reaches the digit loop and
    // is refused there. Empty text fails the next test.
    std::size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (at >= text.size()) return false;
    for (; at < text.size(); ++at)
        if (text[at] < '0' || text[at] > '9') return false;
    return true;
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, sep);
    return parts;
}

} // namespace

// Set from the level sheet by loadLvInfo, so it is 0 until the model has been created.
int UnionModel::UNION_MAX = 0;

UnionModel* UnionModel::instance() {
    return KvSheetSingleton<UnionModel>::instance();
}

// Each sheet's reader starts from an empty sheet.
void UnionModel::reloadSheets() {
    loadLvInfo();
    loadEffectInfo();
    loadVipInfo();
    loadVipPropInfo();
}

KvSeamSlot<UnionWindowDelegate>& UnionModel::windows() {
    static KvSeamSlot<UnionWindowDelegate> s_slot("UnionModel::windows");
    // The slot may be empty; the reply handler tests what get() returns before it opens a window.
    return s_slot;
}

UnionModel::UnionModel() {
    loadLvInfo();
    loadEffectInfo();
    loadVipInfo();
    loadVipPropInfo();
}

void UnionModel::loadLvInfo() {
    m_lvInfos.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    // If the database does not open, the reader is null and the loop is passed over: the sheet
    // stays empty and UNION_MAX becomes 0. The other three loaders follow the same pattern.
    KvDBReader* reader = db->open() ? db->executeReader("select * from union_lv_list") : nullptr;
    while (reader && reader->next()) {
        UnionLvInfo row;
        row.lv = reader->getInt("lv");
        row.need_exp = reader->getInt("need_exp");
        row.member_num = reader->getInt("member_num");
        const std::string buffs = reader->getString("add_buff");
        if (!buffs.empty()) {
            // Groups are parted by '|' and each is effect id, then value: "3:10|5:20" gives the
            // pairs (3, 10) and (5, 20).
            for (const std::string& group : split(buffs, '|')) {
                std::vector<std::string> pair = split(group, ':');
                // A ragged group ("3:", "a:b", an empty one) is no pair.
                if (pair.size() < 2 || !isNumber(pair[0]) || !isNumber(pair[1])) {
                    eng::logWarning(kTag, "union level %d: buff group \"%s\" skipped", row.lv, group.c_str());
                    continue;
                }
                row.add_buff.emplace_back(std::atoi(pair[0].c_str()), std::atoi(pair[1].c_str()));
            }
        }
        m_lvInfos.push_back(row);
    }
    // This is the number of rows, which equals the top level as long as the sheet counts its
    // levels from 1 without gaps.
    UNION_MAX = static_cast<int>(m_lvInfos.size());
}

void UnionModel::loadEffectInfo() {
    m_effectInfos.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    KvDBReader* reader = db->open() ? db->executeReader("select * from union_effect") : nullptr;
    while (reader && reader->next()) {
        // The row's value stays 0 in the sheet; parserEftInfo sets it on a copy.
        UnionEffectInfo row;
        row.id = reader->getInt("id");
        row.name = reader->getString("name");
        row.desc = reader->getString("desc");
        row.pic = reader->getString("pic");
        row.e_id = reader->getInt("e_id");
        m_effectInfos.push_back(row);
    }
}

void UnionModel::loadVipInfo() {
    m_vipInfos.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    KvDBReader* reader = db->open() ? db->executeReader("select * from union_vip_list") : nullptr;
    while (reader && reader->next()) {
        UnionVipInfo row;
        row.lv = reader->getInt("lv");
        row.pic = reader->getString("pic");
        row.need_exp = reader->getInt("need_exp");
        // The column is read twice: as a number to tell whether there is a list at all, then as
        // text to split it.
        if (reader->getInt("get_info") != 0) {
            // Unlike the other item texts, the id comes first: id:type:count.
            for (const std::string& group : split(reader->getString("get_info"), '|')) {
                std::vector<std::string> parts = split(group, ':');
                // Groups with fewer than three parts are skipped, so the indexes below stay in
                // range. "101:3:5" becomes item 101 of type 3, five pieces.
                if (parts.size() < 3) continue;
                ItemInfo item;
                item.id = std::atoi(parts[0].c_str());
                item.type = std::atoi(parts[1].c_str());
                item.num = std::atoi(parts[2].c_str());
                row.get_info.push_back(item);
            }
        }
        row.add_mem = reader->getInt("add_mem");
        m_vipInfos.push_back(row);
    }
}

void UnionModel::loadVipPropInfo() {
    m_vipPropInfos.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    KvDBReader* reader = db->open() ? db->executeReader("select * from union_vip_prop") : nullptr;
    while (reader && reader->next()) {
        UnionVipPropInfo row;
        row.id = reader->getInt("id");
        row.need_vip_lv = reader->getInt("need_vip_lv");
        row.need_gold = reader->getInt("need_gold");
        row.add_prestige = reader->getInt("add_prestige");
        row.add_exp = reader->getInt("add_exp");
        m_vipPropInfos.push_back(row);
    }
}

void UnionModel::getSelfUnionInfo(bool open) {
    // The latest call decides: asking with false while a request with true is still awaited means
    // that no window opens.
    m_open = open;
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetSelfUnionInfo, "", nullptr,
                                       "获取自己联盟信息");
}

void UnionModel::updateFinish() {
    // The listener is optional, as a reply can arrive when no union window is open.
    if (listener) listener->onUnionSel(88);
}

UnionLvInfo UnionModel::getUnionLvInfo(int level) const {
    // The first matching row is returned as a copy. Callers can tell a missing row by its level 0.
    for (const UnionLvInfo& row : m_lvInfos)
        if (row.lv == level) return row;
    return UnionLvInfo();
}

int UnionModel::getUnionLvInfoValue(int buffId) const {
    // Works on the own union's current level, so a level without a row has no buffs and gives 0.
    // The row is a temporary, but the loop binds its range to a member of it directly, which keeps
    // it alive until the loop ends.
    for (const auto& buff : getUnionLvInfo(lv).add_buff)
        if (buff.first == buffId) return buff.second;
    return 0;
}

UnionEffectInfo UnionModel::getUnionEffectInfo(int id) const {
    for (const UnionEffectInfo& row : m_effectInfos)
        if (row.id == id) return row;
    // The result is a copy, which lets parserEftInfo write the server's value into it without
    // changing the sheet.
    return UnionEffectInfo();
}

UnionVipInfo UnionModel::getUnionVipInfo(int level) const {
    for (const UnionVipInfo& row : m_vipInfos)
        if (row.lv == level) return row;
    return UnionVipInfo();
}

UnionVipPropInfo UnionModel::getUnionVipPropInfo(int id) const {
    for (const UnionVipPropInfo& row : m_vipPropInfos)
        if (row.id == id) return row;
    return UnionVipPropInfo();
}

std::vector<std::unique_ptr<Union>> UnionModel::parserUnionList(const eng::Dictionary* reply) {
    std::vector<std::unique_ptr<Union>> unions;
    // The list is accepted under either spelling of its key, the same two that isparserApply
    // tests.
    eng::Dictionary* member = eitherObject(reply, "Union|getUnionList", "union|getunionlist");
    if (!member) return unions;
    for (eng::Dictionary* entry : objectsOf(member, "info")) {
        // Just the fields a list entry is read for are filled; the others, such as desc, honor and
        // rank, keep their defaults. Ownership of each union passes to the caller with the vector.
        auto one = std::make_unique<Union>();
        replyInt(entry, "id", one->id);
        one->name = converted(entry, "name");
        one->simple_name = converted(entry, "simple_name");
        replyInt(entry, "lv", one->lv);
        replyInt(entry, "vip_lv", one->vip_lv);
        replyInt(entry, "member_num", one->member_num);
        replyInt(entry, "member_max", one->member_max);
        replyInt(entry, "owner_uid", one->owner_uid);
        one->owner_name = converted(entry, "owner_name");
        replyInt(entry, "country", one->country);
        unions.push_back(std::move(one));
    }
    return unions;
}

bool UnionModel::isparserApply(const eng::Dictionary* reply) {
    // Tells only that a list member is present; the list in it may still turn out empty.
    return replyMember(reply, "Union|getUnionList") || replyMember(reply, "union|getunionlist");
}

void UnionModel::parserEftInfo(const eng::Dictionary* reply) {
    eng::Dictionary* member = eitherObject(reply, kSelfUnion, "union|getunioneffect");
    // A reply that carries neither member leaves the known effects as they are. Once a member is
    // there, the old effects are dropped, even if it holds no eft_info.
    if (!member) return;
    effects.clear();
    for (eng::Dictionary* entry : objectsOf(member, "eft_info")) {
        int id = 0;
        replyInt(entry, "u_e_id", id);
        // An id that is not in the sheet gives a default row, which still gets the server's value
        // and is added, so effects has one element per object entry.
        UnionEffectInfo effect = getUnionEffectInfo(id);
        replyInt(entry, "value", effect.value);
        effects.push_back(effect);
    }
}

void UnionModel::parserLogInfo(const eng::Dictionary* reply) {
    eng::Dictionary* member = eitherObject(reply, kSelfUnion, "union|getunionlog");
    // As with the effects, the old lines go only when the reply has a member that can carry a log.
    if (!member) return;
    logs.clear();
    for (eng::Dictionary* entry : objectsOf(member, "log_info")) {
        UnionLog line;
        replyText(entry, "content", line.content);
        replyText(entry, "log_time", line.log_time);
        logs.push_back(line);
    }
}

void UnionModel::readSelfUnion(const eng::Dictionary* member) {
    eng::Ref* info = member ? member->objectForKey("union_info") : nullptr;
    // No union_info object means the player is in no union. Only the union id in UserData is reset
    // then; the fields of this model keep their former values, so membership has to be asked of
    // UserData.
    if (!replyIsObjectText(info)) {
        UserData::instance()->setUnionId(0);
        return;
    }
    eng::Dictionary* dict = replyObject(member, "union_info");
    replyInt(dict, "id", id);
    name = converted(dict, "name");
    simple_name = converted(dict, "simple_name");
    // The announcement is stored as sent, while the names around it pass through serverText.
    replyText(dict, "desc", desc);
    replyInt(dict, "lv", lv);
    replyInt(dict, "honor", honor);
    replyInt(dict, "vip_lv", vip_lv);
    replyInt(dict, "vip_exp", vip_exp);
    replyInt(dict, "member_num", member_num);
    replyInt(dict, "member_max", member_max);
    replyInt(dict, "owner_uid", owner_uid);
    owner_name = converted(dict, "owner_name");
    replyInt(dict, "create_uid", create_uid);
    create_name = converted(dict, "create_name");
    replyInt(dict, "rank", rank);
    replyInt(dict, "wealth", wealth);
    replyInt(dict, "country", country);
    // Must come after the id has been read, since the reply handler asks UserData whether there is
    // a union to show.
    UserData::instance()->setUnionId(id);
}

void UnionModel::onHttpPostBack(PostInfo* info) {
    // A failed request changes nothing, and the open flag stays set.
    if (!info || info->status != PostInfo::Success) return;
    KvHttpPost1::instance()->destroy(this);
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // The open flag belongs to the one request that asked to open a window: a second reply (a late
    // or repeated one) must not open another.
    const bool open = m_open;
    if (info->cmdId == commandId(KvCommand::UnionGetSelfUnionInfo)) {
        // Cleared before the member is looked for, so an own-union reply without it uses up the
        // flag too. Replies to other commands leave it alone.
        m_open = false;
        if (replyMember(reply, kSelfUnion)) {
            readSelfUnion(replyObject(reply, kSelfUnion));
            // The union id is asked for only after readSelfUnion has updated it, so a player who
            // has just left a union does not get the home window.
            if (open && UserData::instance()->getUnionId() != 0) {
                if (UnionWindowDelegate* open = windows().get()) open->openUnionHome();
            }
            // Runs for a player without a union as well, so an open window can react to that.
            updateFinish();
        } else {
            eng::logWarning(kTag, "own-union reply without \"%s\"", kSelfUnion);
        }
    }
    // Called for each successful reply whatever its command, because each parser looks for its own
    // members and returns when they are absent.
    parserEftInfo(reply);
    parserLogInfo(reply);
    // Uses the copy of the flag, as m_open may have been cleared above.
    if (open && isparserApply(reply)) {
        if (UnionWindowDelegate* open = windows().get()) open->openUnionList(parserUnionList(reply));
    }
}

} // namespace Korvane
