// The consort commands, their replies and the consort sheets.
#include "model/BeautyModelList.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"

#include <string>

namespace Korvane {

namespace {

constexpr const char* kTag = "BeautyModelList";

// Ties a command number to the member its reply must carry and to the listener method called
// afterwards. onHttpPostBack drops the reply of a command that has no row here.
struct BeautyCommand {
    int cmdId;
    const char* member;
    void (BeautyModelListDelegate::*callback)();
};

// 309 to 316 are the commands operatorBeauty accepts. 317 lies outside that range and is posted
// only by getSevData.
const BeautyCommand kCommands[] = {
    {309, "beauty|chat", &BeautyModelListDelegate::chatBack},
    {310, "beauty|dalliance", &BeautyModelListDelegate::dallianceBack},
    {311, "beauty|getbeautyinfo", &BeautyModelListDelegate::getBeautyInfoBack},
    {312, "beauty|getbeautylist", &BeautyModelListDelegate::getBeautyListBack},
    {313, "beauty|outingactivity", &BeautyModelListDelegate::outingActivityBack},
    {314, "beauty|sendflower", &BeautyModelListDelegate::sendFlowerBack},
    {315, "beauty|unlock", &BeautyModelListDelegate::unlockBack},
    {316, "beauty|visit", &BeautyModelListDelegate::visitBack},
    {317, "beauty|getdalliancelist", &BeautyModelListDelegate::getDallianceListBack},
};

const BeautyCommand* commandOf(int cmdId) {
    for (const BeautyCommand& c : kCommands)
        if (c.cmdId == cmdId) return &c;
    return nullptr;
}

// Two ':'-numbers, or nothing.
bool pairOf(const std::string& text, std::pair<int32_t, int32_t>& out) {
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, ':');
    // out is written only once the count is right, so the caller's earlier value survives a bad
    // text. loadBeautyImpDB relies on this.
    if (parts.size() != 2) return false;
    out = {replyToInt(parts[0].c_str()), replyToInt(parts[1].c_str())};
    return true;
}

// The object elements of an array member; anything else is skipped with a log line.
std::vector<eng::Dictionary*> objectsOf(const eng::Dictionary* dict, const char* key) {
    std::vector<eng::Dictionary*> out;
    eng::Array* list = replyArray(dict, key);
    if (!list) eng::logWarning(kTag, "reply without its list \"%s\"", key);
    // A missing list skips the loop and gives an empty result, which callers treat like a list
    // without entries.
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        if (!replyIsObjectText(list->objectAtIndex(i))) {
            eng::logWarning(kTag, "\"%s\" entry %zu is no object, skipped", key, i);
            continue;
        }
        out.push_back(replyElementObject(list->objectAtIndex(i)));
    }
    return out;
}

KvBeautyInfo stateOf(const eng::Dictionary* entry) {
    KvBeautyInfo state;
    state.read(entry);
    int bid = 0;
    // The range check only logs; the state is returned and used all the same.
    if (replyInt(entry, "bid", bid) && (bid < 0 || bid > 255))
        eng::logWarning(kTag, "consort id %d does not fit a byte, read as %d", bid, state.bid);
    return state;
}

} // namespace

BeautyModelList* BeautyModelList::instance() {
    static BeautyModelList* s_instance = new BeautyModelList();
    return s_instance;
}

void BeautyModelList::loadBeautyResDB() {
    // A filled list is never read again. After a failed or empty read the list is still empty, so
    // the next call tries once more.
    if (!beautyRes.empty()) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    KvDBReader* reader =
        db->open() ? db->executeReader("select id,name,pre_beauty,vip_lv,max_lv,item_id,pic from beauty")
                   : nullptr;
    while (reader && reader->next()) {
        KvBeautyRes res;
        res.id = reader->getInt("id");
        res.name = reader->getString("name");
        std::pair<int32_t, int32_t> pre;
        // A text that is not a pair leaves pre_beauty as KvBeautyRes initialises it.
        if (pairOf(reader->getString("pre_beauty"), pre)) {
            res.pre_beauty[0] = pre.first;
            res.pre_beauty[1] = pre.second;
        }
        res.vip_lv = static_cast<uint8_t>(reader->getInt("vip_lv"));
        res.max_lv = static_cast<uint16_t>(reader->getInt("max_lv"));
        res.item_id = reader->getInt("item_id");
        res.pic = reader->getString("pic");
        beautyRes.push_back(res);
    }
    // The panel shows the last consort of the sheet first.
    if (beautyRes.size() > 1) {
        // Copied by value because pop_back destroys the element. Rows 1, 2, 3 end up as 3, 1, 2,
        // and getBeautyRes counts in this rotated order.
        KvBeautyRes last = beautyRes.back();
        beautyRes.pop_back();
        beautyRes.insert(beautyRes.begin(), last);
    }
}

void BeautyModelList::loadBeautyImpDB() {
    if (!beautyImps.empty()) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    KvDBReader* reader =
        db->open() ? db->executeReader("select id,bid,imp_lv,need_imp,buff from beauty_impression") : nullptr;
    while (reader && reader->next()) {
        KvBeautyImp imp;
        imp.id = reader->getInt("id");
        imp.bid = static_cast<uint8_t>(reader->getInt("bid"));
        imp.imp_lv = reader->getInt("imp_lv");
        imp.need_imp = reader->getInt("need_imp");
        std::vector<std::string> parts;
        spliteStr(reader->getString("buff").c_str(), parts, '|');
        // A part that is not a pair repeats the pair before it.
        std::pair<int32_t, int32_t> previous{0, 0};
        for (const std::string& part : parts) {
            // The result is ignored because a bad part leaves previous untouched: "1:5|x|2:7"
            // gives 1:5, 1:5, 2:7. A bad first part gives 0:0. Each part thus adds one entry,
            // which keeps the positions used by getBeautyBuff in step with the sheet.
            pairOf(part, previous);
            imp.buff.push_back(previous);
        }
        beautyImps.push_back(imp);
    }
}

const KvBeautyRes* BeautyModelList::getBeautyRes(int i) const {
    // Tested as int before the cast, since a negative index would turn into a huge unsigned one.
    if (i < 0 || i >= getBeautyCount()) return nullptr;
    return &beautyRes[static_cast<std::size_t>(i)];
}

const KvBeautyRes* BeautyModelList::getBeautyResById(int id) const {
    for (const KvBeautyRes& res : beautyRes)
        if (res.id == id) return &res;
    return nullptr;
}

const KvBeautyImp* BeautyModelList::getBeautyImpById(int bid, int lv) const {
    for (const KvBeautyImp& imp : beautyImps)
        if (imp.bid == bid && (lv == 0 || imp.imp_lv == lv)) return &imp;
    return nullptr;
}

int BeautyModelList::getBeautyBuffCount(int bid, int lv) const {
    const KvBeautyImp* imp = getBeautyImpById(bid, lv);
    // 0 stands for a missing row as well as for a row without buffs, so a loop up to this count
    // asks getBeautyBuff only for pairs that exist.
    return imp ? static_cast<int>(imp->buff.size()) : 0;
}

const std::pair<int32_t, int32_t>* BeautyModelList::getBeautyBuff(int bid, int lv, int i) const {
    const KvBeautyImp* imp = getBeautyImpById(bid, lv);
    if (!imp || i < 0 || i >= static_cast<int>(imp->buff.size())) return nullptr;
    return &imp->buff[static_cast<std::size_t>(i)];
}

KvBeautyInfo* BeautyModelList::getKvBeautyInfoByBId(int bid) {
    for (KvBeautyInfo& info : beautyInfos)
        if (info.bid == static_cast<uint8_t>(bid)) return &info;
    return nullptr;
}

void BeautyModelList::post(int command, const std::string& query) {
    // The model passes itself as the delegate, so answers come back through onHttpPostBack.
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, "", true, false, true);
}

void BeautyModelList::getSevData(BeautyModelListDelegate* d, int owner) {
    // Stored before posting because later steps depend on it: operatorBeauty adds it to its
    // queries, and onHttpPostBack reads it when the list arrives.
    cId = owner;
    if (d) listener = d;
    post(312, "&cId=" + std::to_string(cId));
    if (cId == 0) post(317, "");
}

void BeautyModelList::operatorBeauty(int bId, int command) {
    if (command < 309 || command > 316) {
        eng::logWarning(kTag, "%d is no consort command", command);
        return;
    }
    std::string query = "&bId=" + std::to_string(bId);
    // The owner goes in front: consort 3 of owner 7 gives "&cId=7&bId=3", the player's own consort
    // 3 just "&bId=3".
    if (cId != 0) query = "&cId=" + std::to_string(cId) + query;
    post(command, query);
}

void BeautyModelList::onHttpPostBack(PostInfo* info) {
    // The listener hears nothing of a failed post.
    if (!info || info->status != PostInfo::Success) return;
    const BeautyCommand* command = commandOf(info->cmdId);
    if (!command) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, command->member)) {
        eng::logWarning(kTag, "reply of command %d without \"%s\"", info->cmdId, command->member);
        return;
    }
    eng::Dictionary* member = replyObject(reply, command->member);
    switch (info->cmdId) {
    case 312:
        // Cleared before the list is looked for, so a reply without "hasLockBeautyList" leaves no
        // consorts, and the listener is still called.
        beautyInfos.clear();
        // The flower count belongs to the player, so a visit to another owner leaves it alone.
        if (cId == 0) replyInt(member, "flowerPropsNum", flowerPropsNum);
        for (eng::Dictionary* entry : objectsOf(member, "hasLockBeautyList"))
            beautyInfos.push_back(stateOf(entry));
        break;
    case 311: {
        if (!replyIsObjectText(member->objectForKey("beautyInfo"))) {
            eng::logWarning(kTag, "consort state without its \"beautyInfo\"");
            // Returning instead of breaking skips the callback, and the held state stays as it
            // was.
            return;
        }
        KvBeautyInfo state = stateOf(replyObject(member, "beautyInfo"));
        // Only a consort already in the list is updated. An unknown one is not added, yet the
        // listener is called either way.
        if (KvBeautyInfo* held = getKvBeautyInfoByBId(state.bid)) *held = state;
        break;
    }
    case 317:
        dalliances.clear();
        for (eng::Dictionary* entry : objectsOf(member, "dallianceList")) {
            KvDallianceInfo line;
            int value = 0;
            if (replyInt(entry, "bId", value)) line.bId = static_cast<uint8_t>(value);
            replyInt(entry, "uId", line.uId);
            std::string name;
            if (replyText(entry, "uName", name)) line.uName = KvRCHelper::serverText(name);
            replyInt(entry, "time", line.time);
            dalliances.push_back(line);
        }
        break;
    // The remaining commands, 309, 310 and 313 to 316, store nothing here. The listener is called
    // only when is_ok is 1.
    default: {
        int ok = 0;
        if (!replyInt(member, "is_ok", ok) || ok != 1) return;
        break;
    }
    }
    // Comes last so that the callback finds the new data in place. The panel clears listener when
    // it closes, so a late reply may find it null.
    if (listener) (listener->*(command->callback))();
}

} // namespace Korvane
