// The settings over the engine's key-value store. Every write is followed by a flush. The "psw" key
// is written empty at every save so that a password left by an older installation does not survive.
#include "model/SetFile.h"

#include "engine/UserDefault.h"
#include "frame/KvMarqueeSink.h"
#include "frame/KvString.h"
#include "model/ActionInfo.h"
#include "model/ActivityListModel.h"
#include "model/CropModelList.h"
#include "model/Errand.h"
#include "model/FriendInfoList.h"
#include "model/KvChatList.h"
#include "model/KvHomeInfo.h"
#include "model/KvUserLoginInfo.h"
#include "model/LoginGiftInfoList.h"
#include "model/MailModelList.h"
#include "model/PackList.h"
#include "model/ReceiveGiftInfo.h"
#include "model/ResourceListModel.h"
#include "model/TacticalListModel.h"
#include "model/TopUp.h"
#include "model/UserActivityInfo.h"
#include "model/UserData.h"
#include "model/YangSanModelList.h"

namespace Korvane {

namespace {

eng::UserDefault* store() {
    return eng::UserDefault::instance();
}

} // namespace

// Created at the first use and never deleted, so it can still be reached while other statics are
// destroyed at exit.
SetFile* SetFile::instance() {
    static SetFile* s_instance = new SetFile();
    return s_instance;
}

void SetFile::open() {
    eng::UserDefault* s = store();
    // The store keeps signed ints. An id above 2147483647 is saved as a negative number, and this
    // cast brings it back: 4294967295 is stored as -1 and read as 4294967295 again.
    userid = static_cast<std::uint32_t>(s->getIntegerForKey("userid", 0));
    zoneid = static_cast<std::uint16_t>(s->getIntegerForKey("zoneid", 0));
    playsound = s->getBoolForKey("playsound", false);
    playmusic = s->getBoolForKey("playmusic", false);
    showtell = s->getBoolForKey("showtell", false);
    bnobuy = s->getBoolForKey("bnobuy", false);
    bnopush = s->getBoolForKey("bnopush", false);
    bnochat = s->getBoolForKey("bnochat", false);
    user = s->getStringForKey("user", "");
    zonename = s->getStringForKey("zonename", "");
    domin = s->getStringForKey("domin", "");
    nick = s->getStringForKey("nick", "");
    offer = static_cast<std::uint32_t>(s->getIntegerForKey("Offer", 0));
    // The port belongs to a known user: without one the field keeps its present value. save()
    // follows the same rule when writing.
    if (userid != 0) sevport = static_cast<std::uint16_t>(s->getIntegerForKey("sevport", 0));
}

// Does not flush; save() and saveset() do so after calling it.
void SetFile::writeSwitches() {
    eng::UserDefault* s = store();
    s->setBoolForKey("playsound", playsound);
    s->setBoolForKey("playmusic", playmusic);
    s->setBoolForKey("showtell", showtell);
    s->setBoolForKey("bnobuy", bnobuy);
    s->setBoolForKey("bnopush", bnopush);
    s->setBoolForKey("bnochat", bnochat);
}

void SetFile::save() {
    eng::UserDefault* s = store();
    // With no user the stored port is left alone. clear() zeroes userid before it saves, so the
    // port of the last user stays in the store.
    if (userid != 0) s->setIntegerForKey("sevport", sevport);
    s->setIntegerForKey("userid", static_cast<int>(userid));
    s->setIntegerForKey("zoneid", zoneid);
    writeSwitches();
    s->setStringForKey("user", user);
    s->setStringForKey("psw", "");
    s->setStringForKey("zonename", zonename);
    s->setStringForKey("domin", domin);
    s->setStringForKey("nick", nick);
    s->setIntegerForKey("Offer", static_cast<int>(offer));
    s->flush();
}

// Writes just the six switches, so unsaved changes to the account fields do not reach the store.
void SetFile::saveset() {
    writeSwitches();
    store()->flush();
}

// One key per zone and user: zone 3 and uid 1200 give "3_1200_tellpoint".
static std::string tellKey(int zone, int uid) {
    return KvString::format("%d_%d_tellpoint", zone, uid)->m_text;
}

// The tellpoint field holds the value of the pair asked for or set last, not of a fixed user. A
// pair never stored reads as 0.
int SetFile::gettellpoint(int zone, int uid) {
    tellpoint = store()->getIntegerForKey(tellKey(zone, uid).c_str(), 0);
    return tellpoint;
}

void SetFile::settellpoint(int zone, int uid, int point) {
    tellpoint = point;
    store()->setIntegerForKey(tellKey(zone, uid).c_str(), point);
    store()->flush();
}

// Blanks the fields and saves them over the stored account and switches. The tellpoint and chat
// entries in the store remain, because save() does not write those.
void SetFile::clear() {
    userid = 0;
    zoneid = 0;
    zonename.clear();
    domin.clear();
    sevport = 0;
    tellpoint = 0;
    nick.clear();
    offer = 0;
    user.clear();
    playsound = playmusic = showtell = bnobuy = bnopush = bnochat = false;
    chatType = chatNum = 0;
    chatLineType = 0;
    chatTime = 0;
    chatSayerId = chatId = 0;
    chatSay.clear();
    chatSayerName.clear();
    save();
}

// The key depends on the current uid, chatType and chatNum, so all three must be set before a chat
// line is stored or opened. With uid 1200, type 2 and number 5, the field "say" gives
// "1200_say_2_5".
std::string SetFile::getChatXMLFileKey(const char* field) const {
    return KvString::format("%d_%s_%d_%d", UserData::instance()->getUid(), field, chatType, chatNum)->m_text;
}

void SetFile::saveChat() {
    storeChat();
    store()->flush();
}

// Leaves the flush to the caller, so several lines can be stored before one flush; saveChat() is
// the form that flushes at once.
void SetFile::storeChat() {
    eng::UserDefault* s = store();
    s->setIntegerForKey(getChatXMLFileKey("type").c_str(), chatLineType);
    // The time is a 64-bit number and goes through a double, which holds whole numbers exactly up
    // to 2 to the power 53, far beyond an int.
    s->setDoubleForKey(getChatXMLFileKey("_time").c_str(), static_cast<double>(chatTime));
    s->setIntegerForKey(getChatXMLFileKey("sayerid").c_str(), chatSayerId);
    s->setIntegerForKey(getChatXMLFileKey("chatid").c_str(), chatId);
    s->setStringForKey(getChatXMLFileKey("say").c_str(), chatSay);
    s->setStringForKey(getChatXMLFileKey("sayername").c_str(), chatSayerName);
}

// Loads the line stored under the current chat key. Returns 1 when there was one and 0 otherwise.
int SetFile::openChat() {
    eng::UserDefault* s = store();
    std::string say = s->getStringForKey(getChatXMLFileKey("say").c_str(), "");
    // An empty text counts as no stored line. The check comes before the first assignment, so the
    // chat fields keep their values in that case.
    if (say.empty()) return 0;
    chatSay = say;
    chatLineType = static_cast<std::uint16_t>(s->getIntegerForKey(getChatXMLFileKey("type").c_str(), 0));
    chatTime = static_cast<std::int64_t>(s->getDoubleForKey(getChatXMLFileKey("_time").c_str(), 0));
    chatSayerId = s->getIntegerForKey(getChatXMLFileKey("sayerid").c_str(), 0);
    chatId = s->getIntegerForKey(getChatXMLFileKey("chatid").c_str(), 0);
    chatSayerName = s->getStringForKey(getChatXMLFileKey("sayername").c_str(), "");
    return 1;
}

// Has the models drop the data they hold in memory. The settings of this class and the key-value
// store are not touched here; clear() handles those.
void SetFile::clearData() {
    KvHomeInfo::getHomeInfo()->clearbuild();
    ResourceListModel::instance()->clearData();
    PackList::instance()->clearData();
    TacticalListModel::instance()->clearData();
    Errand::instance()->clearData();
    UserData::instance()->clearData();
    ActionInfo::instance()->clearData();
    ReceiveGiftInfo::instance()->clearData();
    TopUp::instance()->clearData();
    ActivityListModel::instance()->clearData();
    FriendInfoList::instance()->clearData();
    KvChatList::instance()->clearList();
    LoginGiftInfoList::instance()->clearData();
    MailModelList::instance()->clearData();
    UserActivityInfo::instance()->clearData();
    YangSanModelList::instance()->clearData();
    CropModelList::instance()->clearData();
    // The slot can be empty, in which case there is no marquee to clear.
    if (KvMarqueeSink* marquee = KvMarqueeSink::slot().get()) marquee->clear();
    KvUserLoginInfo::instance()->clearData();
    // Callbacks registered through clears() run last, after the models named above have been
    // cleared.
    clears().callAll();
}

// Built at the first call, so code that registers during static initialization finds it ready
// whatever the order, and never deleted.
SetFile::Clears& SetFile::clears() {
    static auto* s_registry = new Clears("SetFile clears");
    return *s_registry;
}

} // namespace Korvane
