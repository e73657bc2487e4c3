// The relation requests and the merging of their replies.
#include "model/FriendInfoList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/FriendInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

#include <string>
#include <unordered_set>

namespace Korvane {

namespace {

// Posts the relation commands and folds their replies back into the model. A table ties each kind
// to its command, reply member, wait text and flags: sending finds the row by kind, and
// onHttpPostBack finds it again by command id, so both directions agree. List replies pass through
// readList and merge, card replies through readCard, and tell then informs the listener set at
// that moment. The lists, the card and the friend flag are what stays between replies.
struct KindRow {
    relation kind;
    KvCommand command;
    const char* member;
    const char* waitKey;
    KvPostFlags flags;
};

constexpr KvPostFlags kShown = KvPostFlags::ShowWait | KvPostFlags::HideWhenDone;
// Used by the two removals, whose errors are thereby handed to onHttpPostBack.
constexpr KvPostFlags kToModel =
    KvPostFlags::ShowWait | KvPostFlags::ErrorsToDelegate | KvPostFlags::HideWhenDone;

// A posted kind needs a row here and a case in both switches below. Commands must be unique,
// because rowOfCommand returns the first match.
const KindRow kRows[] = {
    {relation::AddBlack, KvCommand::RelationAddBlack, "relation|addblack", "Post_addBlack", kShown},
    {relation::AddFriend, KvCommand::RelationAddFriend, "relation|addfriend", "Post_addFriend", kShown},
    {relation::CheckRelation, KvCommand::RelationCheckRelation, "relation|checkrelation",
     "Post_checkRelation", KvPostFlags::ErrorsToDelegate | KvPostFlags::HideWhenDone},
    {relation::DelBlack, KvCommand::RelationDelBlack, "relation|delblack", "Post_delBlack", kToModel},
    {relation::DelFriend, KvCommand::RelationDelFriend, "relation|delfriend", "Post_delFriend", kToModel},
    {relation::GetBlack, KvCommand::RelationGetBlack, "relation|getblack", "Post_getBlack", kShown},
    {relation::GetFriend, KvCommand::RelationGetFriend, "relation|getfriend", "Post_getFriend", kShown},
    {relation::GetFriendInfo, KvCommand::RelationGetFriendInfo, "relation|getfriendinfo",
     "Post_getFriendInfo", kShown},
    {relation::GetOFriend, KvCommand::RelationGetOFriend, "relation|getofriend", "Post_getOFriend", kShown},
};

const KindRow* rowOfKind(relation kind) {
    for (const KindRow& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

const KindRow* rowOfCommand(int cmdId) {
    for (const KindRow& row : kRows)
        if (commandId(row.command) == cmdId) return &row;
    return nullptr;
}

// A list that was never loaded holds nobody, and elements that are not a FriendInfo are passed
// over.
bool holds(const eng::Array* list, int uid) {
    if (!list) return false;
    for (std::size_t i = 0; i < list->count(); ++i) {
        const FriendInfo* info = dynamic_cast<const FriendInfo*>(list->objectAtIndex(i));
        if (info && info->uid == uid) return true;
    }
    return false;
}

// Appends the records whose uid the list does not hold yet; no records empty it. Linear in both, so
// a list of any length merges in one pass.
void merge(eng::Array*& list, const eng::Array* records) {
    // Created before the emptiness check, so that even a reply without records leaves an empty
    // array instead of null.
    if (!list) eng::setRef(list, eng::Array::create());
    if (!records || records->count() == 0) {
        list->removeAllObjects();
        return;
    }
    std::unordered_set<int> held;
    for (std::size_t i = 0; i < list->count(); ++i)
        if (const auto* info = dynamic_cast<const FriendInfo*>(list->objectAtIndex(i)))
            held.insert(info->uid);
    for (std::size_t i = 0; i < records->count(); ++i) {
        FriendInfo* info = dynamic_cast<FriendInfo*>(records->objectAtIndex(i));
        // The insert also catches repeats within the records: with 5 and 7 held, records 7, 9 and
        // 9 append a single 9.
        if (info && held.insert(info->uid).second) list->addObject(info);
    }
}

// Encoding keeps a '&' or '=' inside a name from being read as part of the query. A null name is
// sent as an empty one.
std::string nameQuery(int id, const char* name) {
    std::string query = "&name=" + KvUrlEncoder::encode(name ? name : "");
    if (id != -1) query += "&id=" + std::to_string(id);
    return query;
}

} // namespace

FriendInfoList* FriendInfoList::instance() {
    // Never deleted, so the pointer, which is also handed out as the delegate of posts, stays
    // valid until the process ends.
    static FriendInfoList* s_instance = new FriendInfoList();
    return s_instance;
}

FriendInfoList::FriendInfoList() {
    m_cardInfo = FriendInfo::create();
    // The record from create() is autoreleased; without this retain the card would soon point at a
    // freed object.
    m_cardInfo->retain();
    m_card.info = m_cardInfo;
}

void FriendInfoList::ispostFriendinfolist(relation kind, int id, const char* name, int o_id) {
    // Looked up before the query is built, so a kind without a row leaves here and posts nothing.
    const KindRow* row = rowOfKind(kind);
    if (!row) return;
    std::string query;
    switch (kind) {
    case relation::AddBlack:
    case relation::AddFriend:
        query = nameQuery(id, name);
        break;
    case relation::CheckRelation:
        query = "&id=" + std::to_string(id) + "&o_id=" + std::to_string(o_id);
        break;
    case relation::DelBlack:
    case relation::DelFriend:
        query = "&id=" + std::to_string(id);
        break;
    case relation::GetBlack:
        query = "&c_p=1&p_n=10";
        break;
    case relation::GetFriend:
    case relation::GetOFriend:
        query = "&c_p=1&p_n=50";
        break;
    case relation::GetFriendInfo:
        // The id argument travels as "o_id" here, while the other queries that use it send it as
        // "id".
        query = "&o_id=" + std::to_string(id);
        break;
    }
    KvHttpPost1::instance()->postToUrl(this, row->command, query.c_str(), nullptr, commonText(row->waitKey),
                                       row->flags);
}

void FriendInfoList::getFriendList() {
    // Records that the list was asked for, not that it arrived: a failed post leaves it set until
    // clearData. Posting GetFriend through ispostFriendinfolist directly does not set it.
    m_friendListRequested = true;
    ispostFriendinfolist(relation::GetFriend, 0, nullptr, 0);
}

void FriendInfoList::onHttpPostBack(PostInfo* info) {
    // Failures handed here (check and removals) are dropped: the screens wait for nothing.
    if (!info || info->status != PostInfo::Success) return;
    // The reply identifies itself by command id alone, so the kind has to be recovered from the
    // table.
    const KindRow* row = rowOfCommand(info->cmdId);
    if (!row) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, row->member);
    if (!member) {
        eng::logWarning("FriendInfoList", "reply of command %d without \"%s\"", info->cmdId, row->member);
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
        return;
    }
    int value = 0;
    switch (row->kind) {
    case relation::AddBlack:
    case relation::AddFriend:
    case relation::DelBlack:
    case relation::DelFriend:
        // Success needs "is_ok" to be present and equal to 1. The held lists are not changed by
        // these four commands.
        tell(row->kind, replyInt(member, "is_ok", value) && value == 1);
        return;
    case relation::CheckRelation:
        // A missing value or one other than 0 and 1 keeps the previous answer.
        if (replyInt(member, "is_friend", value)) {
            if (value == 1) m_isFriend = true;
            if (value == 0) m_isFriend = false;
        }
        // The false is no verdict here; the answer is read through getISFriend.
        tell(row->kind, false);
        return;
    case relation::GetBlack:
        readList(m_blacks, member, "black");
        break;
    case relation::GetFriend:
        readList(m_friends, member, "friend");
        break;
    case relation::GetOFriend:
        readList(m_oFriends, member, "o_f");
        break;
    case relation::GetFriendInfo:
        readCard(member);
        break;
    }
    // Lists and cards also report false after a good reply, since the flag carries a result just
    // for adding and deleting.
    tell(row->kind, false);
}

void FriendInfoList::readList(eng::Array*& list, eng::Dictionary* member, const char* key) {
    eng::Array* records = eng::Array::create();
    // Counts the parsed entries, including those skipped below, to tell an empty list from one
    // whose entries were all rejected.
    std::size_t entriesSeen = 0;
    if (KvString* text = replyMember(member, key)) {
        eng::Array* entries = KvJsonParser::readJsonObjectArray(text);
        entriesSeen = entries ? entries->count() : 0;
        for (std::size_t i = 0; entries && i < entries->count(); ++i) {
            auto* entry = dynamic_cast<eng::Dictionary*>(entries->objectAtIndex(i));
            if (!entry) continue;
            FriendInfo* record = FriendInfo::create();
            // Rows act on the uid: an entry without one would delete or duel nobody.
            if (!replyInt(entry, "uid", record->uid) || record->uid <= 0) {
                eng::logWarning("FriendInfoList", "\"%s\" entry %zu without a uid: skipped", key, i);
                continue;
            }
            std::string name;
            if (replyText(entry, "name", name)) record->name = KvRCHelper::serverText(name);
            // Officer and city id are optional, and FriendInfo starts both at -1, so a gap does
            // not discard the player.
            replyInt(entry, "officer", record->officer);
            replyInt(entry, "v_id", record->v_id);
            records->addObject(record);
        }
    } else {
        // A broken reply is not an empty list: what was loaded stays.
        eng::logWarning("FriendInfoList", "relation list without \"%s\": list kept", key);
        if (!list) eng::setRef(list, eng::Array::create());
        return;
    }
    if (records->count() == 0 && entriesSeen > 0) {
        // Only broken entries is not an empty list either.
        if (!list) eng::setRef(list, eng::Array::create());
        return;
    }
    // Without records this is reached just when the reply's list had no entries, and merge then
    // empties the held one. Three entries all lacking a uid would have returned above.
    merge(list, records);
}

void FriendInfoList::readCard(eng::Dictionary* member) {
    // Each card describes one player: what this reply leaves out reads as 0 or empty, never as the
    // value of the player looked up before. The uid is the caller's, not the card's.
    m_card = FriendInfoEx();
    // The reset above nulled this pointer, and callers of getCard count on it being set.
    m_card.info = m_cardInfo;
    // The record is cleared in place, not replaced, so pointers to it stay valid across lookups.
    m_cardInfo->name.clear();
    m_cardInfo->officer = 0;
    m_cardInfo->v_id = 0;
    std::string text;
    if (replyText(member, "union_name", text)) m_card.union_name = KvRCHelper::serverText(text);
    replyInt(member, "country", m_card.country);
    replyInt(member, "boom", m_card.boom);
    replyInt(member, "top_num", m_card.top_num);
    replyInt(member, "prestige", m_card.prestige);
    replyInt(member, "war_sorce", m_card.war_sorce);
    replyInt(member, "ranking", m_card.ranking);
    replyInt(member, "last_stage", m_card.last_stage);
    if (replyText(member, "name", text)) m_cardInfo->name = KvRCHelper::serverText(text);
    replyInt(member, "officer", m_cardInfo->officer);
    replyInt(member, "v_id", m_cardInfo->v_id);
}

void FriendInfoList::tell(relation kind, bool success) {
    // With no listener set, for instance after a screen closed, the model has still taken in the
    // reply.
    if (listener) listener->onRelation(kind, success);
}

void FriendInfoList::setLists(eng::Array* friends, eng::Array* oFriends, eng::Array* blacks) {
    // Swaps whole lists, with no merging by uid.
    eng::setRef(m_friends, friends);
    eng::setRef(m_oFriends, oFriends);
    eng::setRef(m_blacks, blacks);
}

bool FriendInfoList::isFriend(int uid) const {
    return holds(m_friends, uid);
}

bool FriendInfoList::isBlack(int uid) const {
    return holds(m_blacks, uid);
}

void FriendInfoList::mergeBlackList(const eng::Array* records) {
    merge(m_blacks, records);
}

void FriendInfoList::clearData() {
    // The card and the last relation check are left alone; this flag and the three lists are what
    // is reset.
    m_friendListRequested = false;
    eng::clearRef(m_friends);
    eng::clearRef(m_oFriends);
    eng::clearRef(m_blacks);
}

} // namespace Korvane
