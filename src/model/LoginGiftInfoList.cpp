// The login gift lists and their replies.
#include "model/LoginGiftInfoList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/CallbackLoginGiftDelegate.h"
#include "model/GiftGetState.h"
#include "model/LoginGiftInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// The pack states of the login gifts carry this type.
constexpr int kLoginPackType = 2;

// An element that is not a text reads as 0, so the entry is kept with that one number zeroed.
int intAt(eng::Array* list, std::size_t i) {
    auto* text = dynamic_cast<KvString*>(list->objectAtIndex(i));
    return text ? replyToInt(text->getCString()) : 0;
}

// The four-element entries of one kind; ragged entries are skipped.
void readKind(eng::Array* into, KvString* text) {
    // The reply nests arrays as texts: the kind is one text, and each entry inside it is again a
    // text, so every level is parsed on its own.
    eng::Array* entries = text ? KvJsonParser::readJsonArray(text) : nullptr;
    if (!entries) return;
    for (std::size_t i = 0; i < entries->count(); ++i) {
        eng::Array* entry = KvJsonParser::readJsonArray(dynamic_cast<KvString*>(entries->objectAtIndex(i)));
        if (!entry || entry->count() != 4) {
            eng::logWarning("LoginGiftInfoList", "login gift entry %zu is not four numbers", i);
            continue;
        }
        LoginGiftInfo* gift = LoginGiftInfo::create();
        // The order is day, type, id, count: [3,1,205,2] is two of gift 205, type 1, on login day
        // 3.
        gift->loginDay = intAt(entry, 0);
        gift->giftType = intAt(entry, 1);
        gift->giftId = intAt(entry, 2);
        gift->giftCount = intAt(entry, 3);
        into->addObject(gift);
    }
}

const LoginGiftInfo* firstOfDay(eng::Array* list, int day) {
    // The lists are null before the first reply and after clearData, and the look-ups may be
    // called then.
    if (!list) return nullptr;
    for (eng::Ref* object : *list) {
        auto* gift = dynamic_cast<LoginGiftInfo*>(object);
        // The first match wins, so a second gift for the same day is not seen by GetUId or
        // getGiftCount.
        if (gift && gift->loginDay == day) return gift;
    }
    return nullptr;
}

void badData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
}

} // namespace

LoginGiftInfoList* LoginGiftInfoList::instance() {
    static LoginGiftInfoList* s_instance = new LoginGiftInfoList();
    return s_instance;
}

// Starts the chain: this reply fills both gift lists and asks for the pack states, and only that
// second reply calls the listener.
void LoginGiftInfoList::onPostgetLoginReward() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::ActivityGetLoginReward, "", nullptr,
                                       commonText("Post_getLoginReward"));
}

void LoginGiftInfoList::onPostgetSpreeInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SpreeGetSpreeInfo, "", nullptr,
                                       commonText("Post_getSpreeInfo"));
}

void LoginGiftInfoList::onHttpPostBack(PostInfo* info) {
    // A failed request ends the chain here without calling the listener, and the lists keep what
    // they had.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::ActivityGetLoginReward)) {
        eng::Dictionary* member = replyObject(reply, "activity|getloginreward");
        if (!member) return badData();
        readLoginReward(member);
        // Sent only after the gift lists are read, so the listener finds gifts and states together
        // when it is called.
        onPostgetSpreeInfo();
    } else if (info->cmdId == commandId(KvCommand::SpreeGetSpreeInfo)) {
        eng::Dictionary* member = replyObject(reply, "spree|getspreeinfo");
        if (!member) return badData();
        readSpreeInfo(member);
        if (listener) listener->callbackLoginGift();
    }
}

void LoginGiftInfoList::readLoginReward(eng::Dictionary* member) {
    // Fresh arrays are set before the reply is looked into, so a reply without usable info leaves
    // empty lists and not the previous gifts.
    eng::setRef(m_loginGifts0, eng::Array::create());
    eng::setRef(m_loginGifts1, eng::Array::create());
    KvString* info = replyMember(member, "info");
    eng::Array* kinds = info ? KvJsonParser::readJsonArray(info) : nullptr;
    if (!kinds) return;
    // Each kind is checked by itself: a reply with one element fills the kind-0 list and leaves
    // the kind-1 list empty.
    if (kinds->count() > 0) readKind(m_loginGifts0, dynamic_cast<KvString*>(kinds->objectAtIndex(0)));
    if (kinds->count() > 1) readKind(m_loginGifts1, dynamic_cast<KvString*>(kinds->objectAtIndex(1)));
}

void LoginGiftInfoList::readSpreeInfo(eng::Dictionary* member) {
    eng::setRef(m_giftStates, eng::Array::create());
    KvString* info = replyMember(member, "info");
    eng::Array* entries = info ? KvJsonParser::readJsonObjectArray(info) : nullptr;
    if (!entries) return;
    for (eng::Ref* object : *entries) {
        auto* entry = dynamic_cast<eng::Dictionary*>(object);
        int type = 0;
        // The list covers packs of other types too; an entry without a type, or with one other
        // than the login packs', is left out, so getGiftState compares positions among login packs
        // only.
        if (!entry || !replyInt(entry, "type", type) || type != kLoginPackType) continue;
        GiftGetState* state = GiftGetState::create();
        state->type = type;
        replyInt(entry, "uid", state->uid);
        replyInt(entry, "pos", state->pos);
        replyInt(entry, "use_time", state->useTime);
        m_giftStates->addObject(state);
    }
}

int LoginGiftInfoList::GetUId(int day, bool kind1) const {
    const LoginGiftInfo* gift = firstOfDay(kind1 ? m_loginGifts1 : m_loginGifts0, day);
    return gift ? gift->giftId : 0;
}

int LoginGiftInfoList::getGiftCount(int day, int kind) const {
    // Without this check any kind other than 1 would fall through to the kind-0 list.
    if (kind != 0 && kind != 1) return 0;
    const LoginGiftInfo* gift = firstOfDay(kind == 1 ? m_loginGifts1 : m_loginGifts0, day);
    return gift ? gift->giftCount : 0;
}

int LoginGiftInfoList::getGiftState(int pos) const {
    // States not yet loaded give the same answer as a pack that is not listed.
    if (!m_giftStates) return 2;
    for (eng::Ref* object : *m_giftStates) {
        auto* state = dynamic_cast<GiftGetState*>(object);
        // A negative use time does not end the search: for pos 4 with use times -1 and then 0, the
        // second entry answers and the result is 1.
        if (!state || state->pos != pos || state->useTime < 0) continue;
        return state->useTime == 0 ? 1 : 3;
    }
    return 2;
}

// Afterwards the look-ups still work and answer 0 for ids and counts and 2 for states.
void LoginGiftInfoList::clearData() {
    eng::clearRef(m_loginGifts0);
    eng::clearRef(m_loginGifts1);
    eng::clearRef(m_giftStates);
}

} // namespace Korvane
