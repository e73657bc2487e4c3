// The login panel and its chain of requests.
#include "home/KvQrLoginPanel.h"

#include "frame/KvColors.h"
#include "frame/KvJavaBridge.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetMonitor.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "home/KvActivationPanel.h"
#include "home/KvChoosePanel.h"
#include "home/KvFirstScene.h"
#include "home/KvLoginDelegate.h"
#include "home/KvZonePanel.h"
#include "home/UpdateLayer.h"
#include "home/ZoneInfo.h"
#include "home/chooseItem.h"
#include "model/ActivityInfo.h"
#include "model/ActivityInfoList.h"
#include "model/ActivityListModel.h"
#include "model/CropModelList.h"
#include "model/FriendInfoList.h"
#include "model/KvUserLoginInfo.h"
#include "model/LeagueGiftInfo.h"
#include "model/ReceiveGiftInfo.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"

#include <algorithm>
#include <vector>

namespace Korvane {

namespace {

// Holds the reference that comes from new in instance(); null until the first use.
KvQrLoginPanel* s_instance = nullptr;

// The chain runs passport, role list, role login, resource update, interface, legions, quest,
// events and then the depot resources. Each reply handler posts the next request, so a handler
// that returns without posting, ending the chain or opening a panel would leave the start button
// disabled.
constexpr KvCommand kPassportCmd = KvCommand::UserDoPassportLogin;
constexpr KvCommand kRoleLoginCmd = KvCommand::UserDoLogin;
constexpr KvCommand kInterfaceCmd = KvCommand::MainGetInterface;
constexpr KvCommand kQuestCmd = KvCommand::ErrandGetCurErrand;
constexpr KvCommand kDepotCmd = KvCommand::DepotGetDepotResInfo;
constexpr KvCommand kLegionsCmd = KvCommand::CorpsGetCorpsList;
constexpr KvCommand kEventsCmd = KvCommand::MainGetActivityList;
constexpr KvCommand kLoginSendCmd = KvCommand::ActivityGetLoginSend;
constexpr KvCommand kNoticeCmd = KvCommand::MainGetServerNotice;
constexpr KvCommand kRoleListCmd = KvCommand::UserDoGetPersonByAccount;

// Tells which failed requests stop the login. The login-send flag and the server notice are
// extras, so their failure is ignored. The depot request is not listed because its result comes
// through the resource model's listener calls, not through onHttpPostBack.
bool isChainCommand(int cmdId) {
    switch (cmdId) {
    case commandId(kPassportCmd):
    case commandId(kRoleLoginCmd):
    case commandId(kInterfaceCmd):
    case commandId(kQuestCmd):
    case commandId(kLegionsCmd):
    case commandId(kEventsCmd):
    case commandId(kRoleListCmd):
        return true;
    default:
        return false;
    }
}

} // namespace

KvQrLoginPanel* KvQrLoginPanel::instance() {
    if (!s_instance) {
        // The pointer is set before init runs, so code reached from init that asks for instance()
        // gets this panel instead of building a second one.
        s_instance = new KvQrLoginPanel();
        s_instance->init();
    }
    return s_instance;
}

// Unlike instance(), this builds nothing, so callers must expect null.
KvQrLoginPanel* KvQrLoginPanel::current() {
    return s_instance;
}

void KvQrLoginPanel::freeInstance() {
    eng::clearRef(s_instance);
}

// The post channel and the resource model both hold this panel as a receiver, so both are told to
// drop it before its memory goes.
KvQrLoginPanel::~KvQrLoginPanel() {
    KvUserLoginInfo::wipe(m_password);
    KvHttpPost1::instance()->destroy(this);
    ResourceListModel::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool KvQrLoginPanel::init() {
    if (!KvDialogPanel::init()) return false;
    KvRCManager::cacheResource(this, "login.png", "login.plist", nullptr);
    KvRCManager::cacheResource(this, "login_gorund.jpg", nullptr, nullptr);
    KvRCManager::cacheResource(this, "pv_logo.png", nullptr, nullptr);
    eng::Size win = getContentSize();

    m_content = eng::Node::create();
    m_content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_content->setPosition(eng::Point(win.width / 2, win.height / 2));
    eng::Sprite* background = eng::Sprite::create("login_gorund.jpg");
    // The content takes the background picture's size; when the picture is missing or has no area,
    // the window's size is used, so the positions computed from it below stay usable.
    eng::Size size = background ? background->getContentSize() : win;
    if (size.width <= 0 || size.height <= 0) size = win;
    m_content->setContentSize(size);
    addChild(m_content);
    if (background) {
        background->setPosition(eng::Point(size.width / 2, size.height / 2));
        m_content->addChild(background);
    }
    if (eng::Sprite* logo = eng::Sprite::create("logo.png")) {
        logo->setPosition(eng::Point(125, win.height - 37));
        m_content->addChild(logo);
    }

    m_startButton = KvButton::buttonWithImages("login_start_button.png", "login_start_button.png",
                                               "login_start_button.png", "com_click.wav");
    if (m_startButton) {
        m_startButton->setPosition(eng::Point(size.width / 2, 42));
        m_startButton->m_delegate = this;
        // Stays disabled until setLoginBtn(true) is called.
        m_startButton->setIsEnable(false);
        m_content->addChild(m_startButton);
    }

    // The zone comes from the store channel's login, so the zone widgets stay hidden.
    if (eng::Sprite* pvLogo = eng::Sprite::create("pv_logo.png")) {
        pvLogo->setAnchorPoint(eng::Point(1, 0.5f));
        pvLogo->setPosition(eng::Point(size.width - 50, 33));
        pvLogo->setVisible(false);
        m_content->addChild(pvLogo);
    }
    if (eng::Sprite* box = eng::Sprite::create("login_start_box0.png")) {
        box->setPosition(eng::Point(size.width / 2, 96));
        box->setVisible(false);
        m_content->addChild(box);
    }
    m_zoneLabel = KvColorLabel::create(loginText("login_1"), kColorGold, "Arial", 12);
    if (m_zoneLabel) {
        // With no zone saved yet, a placeholder text is shown. This appended string is part 1 of
        // the label, the part that onZoneSel replaces; the caption is part 0.
        const std::string& saved = SetFile::instance()->zonename;
        m_zoneLabel->appendString(saved.empty() ? loginText("login_2") : saved.c_str(), kColorPale, 12);
        m_zoneLabel->setPosition(eng::Point(size.width / 2 - 40, 96));
        m_zoneLabel->setVisible(false);
        m_content->addChild(m_zoneLabel);
    }
    m_zoneButton = KvButton::buttonWithURL(loginText("login_3"), kColorGold, 10, eng::TextHAlignment::Center,
                                           "com_click.wav");
    if (m_zoneButton) {
        m_zoneButton->setPosition(eng::Point(size.width / 2 + 60, 96));
        m_zoneButton->m_delegate = this;
        m_zoneButton->setVisible(false);
        m_content->addChild(m_zoneButton);
    }

    // Runs after the start button exists, so a setLoginBtn call from here on reaches the real
    // button.
    initSdk();
    std::string version = "Ver:" + KvRCHelper::getVersionCString();
    m_versionLabel = eng::LabelTTF::create(version, "Arial", 12);
    m_versionLabel->setAnchorPoint(eng::Point(0.5f, 0));
    m_versionLabel->setPosition(eng::Point(size.width / 2, 2));
    m_content->addChild(m_versionLabel);
    eng::logInfo("KvQrLoginPanel", "login: panel built, waiting for the account service");
    return true;
}

// The delegate is replaced even when the panel already hangs on this parent or no parent is given;
// only the showing is skipped then.
void KvQrLoginPanel::showOver(eng::Node* parent, KvLoginDelegate* delegate) {
    m_loginDelegate = delegate;
    if (!parent || getParent() == parent) return;
    showInParent(parent, false);
    eng::logInfo("KvQrLoginPanel", "login: panel shown");
}

// Without a button picture there is no button to ask, so the answer follows the same rule as
// setLoginBtn: wanted, and no chain running.
bool KvQrLoginPanel::isLoginBtnEnabled() const {
    if (m_startButton) return m_startButton->isEnable();
    return m_loginBtnWanted && !m_chainRunning;
}

const std::string& KvQrLoginPanel::getZoneName() const {
    return SetFile::instance()->zonename;
}

const std::string& KvQrLoginPanel::getZoneUrl() const {
    return SetFile::instance()->domin;
}

// Remembers the wish and applies it only outside a chain: setLoginBtn(true) during a chain leaves
// the button disabled. Nothing reapplies the wish by itself, so whoever ends the chain must clear
// m_chainRunning first and then call this again.
void KvQrLoginPanel::setLoginBtn(bool enabled) {
    m_loginBtnWanted = enabled;
    // A second chain must not start while one runs: its replies would interleave with this one's.
    if (m_startButton) m_startButton->setIsEnable(enabled && !m_chainRunning);
}

void KvQrLoginPanel::onButtonClick(KvButton* button) {
    if (button && button == m_startButton) {
        // The delegate is not always the first scene; for another type, or for null, the cast
        // gives null and no notice is closed.
        if (auto* hub = dynamic_cast<KvFirstScene*>(m_loginDelegate)) hub->closeNotice();
        eng::logInfo("KvQrLoginPanel", "login: start pressed, asking the store channel");
        loginSdk();
        setLoginBtn(false);
    } else if (button && button == m_zoneButton) {
        if (auto* hub = dynamic_cast<KvFirstScene*>(m_loginDelegate)) hub->closeNotice();
        if (KvHttpPost1::instance()->isSevListBusy()) {
            // A second list would be dropped by the channel; tell the player to wait for the first.
            KvDialog::showMessageBox(loginText("login_4"), "", nullptr);
        } else if (KvZonePanel* zones = KvZonePanel::create(m_account.c_str())) {
            zones->m_zoneDelegate = this;
            zones->showInScene(true);
        }
    }
    // The base class hears of the start and zone buttons too, after they were handled here.
    KvDialogPanel::onButtonClick(button);
}

// Entry point of the chain once the channel login has succeeded. It refuses a second chain, checks
// that zone address and account are present, saves the zone and then asks for the passport. The
// zone name may be empty; it is only stored and logged.
void KvQrLoginPanel::severLoginOk(const std::string& zoneName, const std::string& zoneUrl,
                                  const std::string& account, const std::string& password) {
    // The Java side may call again late (a second callback, a retried channel login): one chain at a
    // time, and none once the role is in.
    if (m_chainRunning || UserData::instance()->getLoginFinished()) {
        eng::logWarning("KvQrLoginPanel", "login: channel login for zone %s ignored, %s", zoneName.c_str(),
                        m_chainRunning ? "a login chain runs" : "already logged in");
        return;
    }
    if (zoneUrl.empty() || account.empty()) {
        eng::logWarning("KvQrLoginPanel", "login: the store channel gave no zone or no account");
        setLoginBtn(true);
        return;
    }
    // The zone is saved before the first request of the chain goes out.
    SetFile* settings = SetFile::instance();
    settings->zonename = zoneName;
    // Kept with the scheme the zone gives: an https zone must not be asked over plain http.
    settings->domin = zoneUrl;
    settings->save();
    m_account = account;
    m_password = password;
    // Every run starts with its own state: a full set of retries and a login-send request not yet
    // made. The flag is set before setLoginBtn so that the button's state is computed for a
    // running chain.
    m_chainRunning = true;
    m_retries = 0;
    m_loginSendPosted = false;
    setLoginBtn(false);
    eng::logInfo("KvQrLoginPanel", "login: channel login for zone %s", zoneName.c_str());
    passportLogin();
}

// Sends one request with this panel as the receiver. waitKey has three cases: null passes no wait
// text, an empty key passes an empty text, and another key such as "Post_doLogin" is looked up
// among the common texts. With showWait false the HideWhenDone flag replaces the default one.
void KvQrLoginPanel::post(KvCommand command, const std::string& query, const char* waitKey, bool showWait) {
    const char* wait = waitKey ? (*waitKey ? commonText(waitKey) : "") : nullptr;
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, wait,
                                       showWait ? KvPostFlags::Default : KvPostFlags::HideWhenDone);
}

// Asks for a passport with the stored account and password. It starts a chain and also restarts
// one, after a role was created or when the role login answers -3, so m_password must stay intact
// until the chain ends.
void KvQrLoginPanel::passportLogin() {
    // Set here as well because onCallBackVerify comes in without having marked a chain as running.
    m_chainRunning = true;
    setLoginBtn(false);
    // Both values are encoded, so an & or = typed in them can't split the query.
    post(kPassportCmd, "&act=" + KvUrlEncoder::encode(m_account) + "&pwd=" + KvUrlEncoder::encode(m_password),
         "");
}

// Logs a role in under the account that the passport reply gave, not the one typed or passed in. A
// roleId of 0 or less leaves use_id out of the query, which is how a list with fewer than two
// roles is handled.
void KvQrLoginPanel::login(int roleId) {
    std::string query = "&account=" + KvUrlEncoder::encode(UserData::instance()->getAccount());
    if (roleId > 0) query += "&use_id=" + std::to_string(roleId);
    post(kRoleLoginCmd, query, "Post_doLogin");
}

void KvQrLoginPanel::onZoneSel(ZoneInfo* zone) {
    if (!zone) return;
    // Only the name part changes; the caption in part 0 stays.
    if (m_zoneLabel) m_zoneLabel->setString(1, zone->name.c_str());
    zone->store();
}

// Result of the role creation opened by a -2 answer, during which the chain stays marked as
// running. true asks for a new passport, since the old login had no role; false ends the chain,
// unless requests are still queued.
void KvQrLoginPanel::onActiveSuc(bool created) {
    if (created) {
        eng::logInfo("KvQrLoginPanel", "login: role created, passport login again");
        passportLogin();
        return;
    }
    // The creation panel also reports false right after true; that must not free the button while
    // the new passport login runs.
    if (m_chainRunning && KvHttpPost1::instance()->getQueueLength() > 0) return;
    endChain();
}

// Takes over the credentials from the login form and starts the passport login with them. Only the
// account name is written to the user defaults, not the password.
void KvQrLoginPanel::onCallBackVerify() {
    KvUserLoginInfo* info = KvUserLoginInfo::instance();
    m_account = info->getUserString();
    m_password = info->getKeyString();
    eng::UserDefault* store = eng::UserDefault::instance();
    store->setStringForKey("name", m_account);
    store->flush();
    passportLogin();
    // The request holds it now; the form's copy goes at once.
    info->clearData();
}

// Ends the chain with a message box. The button becomes usable as soon as the box is up, without
// waiting for it to be closed.
void KvQrLoginPanel::failChain(const std::string& text, const std::string& title) {
    eng::logWarning("KvQrLoginPanel", "login: chain stopped");
    KvDialog::showMessageBox(text.c_str(), title.c_str(), nullptr);
    endChain();
}

// Used when a reply lacks the block its handler needs; only the title varies.
void KvQrLoginPanel::failBadData(const char* titleKey) {
    failChain(commonText("CURLE_BADDATA"), commonText(titleKey));
}

void KvQrLoginPanel::endChain() {
    // Must come before setLoginBtn(true), which keeps the button disabled while this flag is set.
    m_chainRunning = false;
    // No passport login follows until the player starts again, and that brings its own password.
    KvUserLoginInfo::wipe(m_password);
    // Usable again: the player may press start once more.
    setLoginBtn(true);
}

// Receives the replies to this panel's own posts and passes each to the step that belongs to its
// command. A failed chain command ends the chain, but only while one runs, so a late failure after
// the end changes nothing.
void KvQrLoginPanel::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    if (info->status != PostInfo::Success) {
        // The channel has shown its error already; the chain ends and the panel can start again.
        if (isChainCommand(info->cmdId) && m_chainRunning) {
            eng::logWarning("KvQrLoginPanel", "login: command %d failed", info->cmdId);
            endChain();
        }
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    switch (info->cmdId) {
    case commandId(kPassportCmd):
        onPassportBack(reply);
        break;
    case commandId(kRoleListCmd):
        onRoleListBack(reply);
        break;
    case commandId(kRoleLoginCmd):
        onRoleLoginBack(reply);
        break;
    case commandId(kInterfaceCmd):
        onInterfaceBack(reply);
        break;
    case commandId(kLegionsCmd):
        // The legion list must be stored successfully before the quest is asked for; a reply it
        // can't use stops the login.
        if (!CropModelList::instance()->upCorpsList(reply)) {
            failBadData();
            return;
        }
        post(kQuestCmd, "", "Post_getCurErrand");
        break;
    case commandId(kQuestCmd):
        // The quest block of this reply reaches the controller through the channel, as every
        // reply's does; handing it over here as well announced the quest twice.
        post(kEventsCmd, "", "Post_getActivityList");
        // Queued right behind the events, so its reply comes before the login-send flag's.
        post(kNoticeCmd, "", nullptr, false);
        break;
    case commandId(kEventsCmd):
        onEventsBack(reply);
        break;
    case commandId(kLoginSendCmd):
        onLoginSendBack(reply);
        break;
    // The server notice's reply ends up here: this panel posts the request but does nothing with
    // the answer.
    default:
        break;
    }
}

// The passport counts as granted only when "a" is present and equals 1. "msg" has two meanings:
// the account name on success, the server's error text otherwise.
void KvQrLoginPanel::onPassportBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "user|dopassportlogin");
    if (!member) {
        failBadData();
        return;
    }
    int a = 0;
    std::string msg;
    replyText(member, "msg", msg);
    if (!replyInt(member, "a", a) || a != 1) {
        failChain(KvRCHelper::serverText(msg), commonText("OpErr"));
        return;
    }
    std::string session;
    replyText(member, "sess_id", session);
    // The session and account are stored before the next request; login() later reads the account
    // back from UserData.
    UserData::instance()->setSessId(session);
    UserData::instance()->setAccount(msg);
    post(kRoleListCmd, "&account=" + KvUrlEncoder::encode(msg) + "&is_debug=0", nullptr);
}

// Decides between a direct role login and a choice. An absent "ret" stays 0 and is treated like a
// refusal.
void KvQrLoginPanel::onRoleListBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "user|dogetperson");
    if (!member) {
        failBadData("Ok");
        return;
    }
    int ret = 0;
    replyInt(member, "ret", ret);
    if (ret != 1) {
        failBadData();
        return;
    }
    std::vector<chooseItem> roles;
    // "person" is a string that itself holds a JSON array, and each of its entries is again a
    // string that the role decodes. So there are two parsing steps here, and entries that are not
    // strings are skipped.
    if (KvString* person = replyMember(member, "person")) {
        if (eng::Array* list = KvJsonParser::readJsonArray(person->getCString())) {
            for (eng::Ref* object : *list) {
                auto* text = dynamic_cast<KvString*>(object);
                if (!text) continue;
                chooseItem role;
                role.decode(text->getCString());
                roles.push_back(role);
            }
        }
    }
    // A choice is offered only from two roles up. Then the chain waits, still marked as running,
    // until the panel reports to this object as its delegate. With no role, one role, or a panel
    // that can't be created, the login goes on without a role id.
    if (roles.size() >= 2) {
        KvChoosePanel* panel = KvChoosePanel::create(roles);
        if (panel) {
            panel->m_chooseDelegate = this;
            eng::logInfo("KvQrLoginPanel", "login: role choice shown with %zu roles", roles.size());
            panel->showInScene(true);
            return;
        }
    }
    login(0);
}

// Branches on "ret": 1 means the role is in, -2 opens role creation, -3 asks for a new passport,
// and -1, -4 and -5 stop with a message. Another value, or 0 when "ret" is absent, ends the chain
// without one.
void KvQrLoginPanel::onRoleLoginBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "user|dologin");
    if (!member) {
        failBadData();
        return;
    }
    int ret = 0;
    replyInt(member, "ret", ret);
    KvTextManage* texts = KvTextManage::instance();
    switch (ret) {
    case 1: {
        SetFile* settings = SetFile::instance();
        // The account is remembered only once a role is in; the password never is.
        settings->user = m_account;
        settings->save();
        UserData* user = UserData::instance();
        // Fields absent from the reply leave these at 0 or empty, and that is then stored.
        int serverTime = 0, uid = 0, vId = 0;
        std::string verify;
        replyInt(member, "server_time", serverTime);
        replyInt(member, "uid", uid);
        replyInt(member, "v_id", vId);
        // The key is spelled this way in the reply and must stay so.
        replyText(member, "verfiy", verify);
        user->setServerTimeAtLogin(serverTime);
        user->setUid(uid);
        user->setVId(vId);
        user->setVerify(verify);
        // The reply gives no zone; id and name come from the saved settings.
        user->setZoneId(settings->zoneid);
        user->setZoneName(settings->zonename);
        eng::logInfo("KvQrLoginPanel", "login: role %d logged in", uid);
        updateResources();
        break;
    }
    case -1:
    case -4:
    case -5: {
        // -1 gives system_3, -4 gives system_7 and -5 gives system_8; all three share the title
        // system_1.
        const char* key = ret == -1 ? "system_3" : ret == -4 ? "system_7" : "system_8";
        failChain(texts->getLinked("txt_report_msg", key), texts->getLinked("txt_report_msg", "system_1"));
        break;
    }
    case -2: {
        KvActivationPanel* panel = KvActivationPanel::create();
        if (!panel) {
            failBadData();
            return;
        }
        // The chain is left running while the creation panel is open; onActiveSuc continues or
        // ends it.
        panel->m_activationDelegate = this;
        eng::logInfo("KvQrLoginPanel", "login: role creation shown");
        panel->showInScene(true);
        break;
    }
    case -3:
        // The server asks for a fresh passport; a server that keeps asking must not loop for ever.
        if (m_retries >= kMaxRetries) {
            failChain(texts->getLinked("txt_report_msg", "system_3"),
                      texts->getLinked("txt_report_msg", "system_1"));
            return;
        }
        ++m_retries;
        passportLogin();
        break;
    default:
        eng::logInfo("KvQrLoginPanel", "login: role login answered %d", ret);
        endChain();
        break;
    }
}

void KvQrLoginPanel::updateResources() {
    UpdateLayer* layer = UpdateLayer::create();
    // Without an update layer the step is skipped and the chain goes straight on.
    if (!layer) {
        updateResOver();
        return;
    }
    eng::logInfo("KvQrLoginPanel", "login: resource update started");
    addChild(layer);
}

// Picks the chain up again after the resource step by asking for the interface data.
void KvQrLoginPanel::updateResOver() {
    eng::logInfo("KvQrLoginPanel", "login: resource update over");
    post(kInterfaceCmd, "", "Post_getInterface");
}

// Stores the player's data and copies part of it to the settings. The named block is only checked
// for presence; updateInterface gets the whole reply.
void KvQrLoginPanel::onInterfaceBack(eng::Dictionary* reply) {
    if (!replyObject(reply, "main|getinterface")) {
        failBadData();
        return;
    }
    UserData* user = UserData::instance();
    // Comes first because the name and offer read below are taken from the updated user.
    user->updateInterface(reply);
    SetFile* settings = SetFile::instance();
    settings->gettellpoint(settings->zoneid, user->getUid());
    settings->nick = user->getName();
    // The setting is unsigned: without the lower bound an offer of -5 would be stored as
    // 4294967291 instead of 0.
    settings->offer = static_cast<std::uint32_t>(std::max(0, user->getOffer()));
    settings->save();
    post(kLegionsCmd, "", "Post_getCorpsList");
}

// Fills both event lists from one reply, then starts the depot request, the chain's last step. The
// first list takes the whole reply, the second only the inner block.
void KvQrLoginPanel::onEventsBack(eng::Dictionary* reply) {
    eng::Dictionary* list = replyObject(reply, "main|getactivitylist");
    if (!list) {
        failBadData();
        return;
    }
    ActivityListModel* events = ActivityListModel::instance();
    events->updateActivity(reply);
    // The event can only be looked up after updateActivity. The flag limits the login-send request
    // to one per channel login, even if the events are fetched again.
    if (events->getActivityInfo(ActivityInfo::kLoginSend) && !m_loginSendPosted) {
        m_loginSendPosted = true;
        post(kLoginSendCmd, "", nullptr);
    }
    ActivityInfoList* second = ActivityInfoList::instance();
    second->setList(list);
    second->read();
    ResourceListModel* resources = ResourceListModel::instance();
    // Added only if not yet present, since a second entry would have the listener calls made twice
    // for one answer.
    if (std::find(resources->listeners.begin(), resources->listeners.end(), this) ==
        resources->listeners.end())
        resources->listeners.push_back(this);
    // The answer comes back through onResourceListSel or onResourceListFailed; either one removes
    // this panel from the listeners.
    resources->getDepotResInfo();
}

// An extra beside the chain: a reply without its block, or an event that is gone by now, is
// ignored without ending the login.
void KvQrLoginPanel::onLoginSendBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "activity|getloginsend");
    ActivityInfo* event = ActivityListModel::instance()->getActivityInfo(ActivityInfo::kLoginSend);
    if (!member || !event) return;
    int sent = 0;
    replyInt(member, "login_send", sent);
    // The flag is inverted: a "login_send" of 1 clears it, while 0 or an absent field sets it.
    event->loginSend = sent != 1;
}

// The model may report other commands as well; only the depot request matters here. The panel
// stops listening before it checks the chain, so it is off the list even when no chain runs.
void KvQrLoginPanel::onResourceListFailed(int cmdId) {
    if (cmdId != commandId(kDepotCmd)) return;
    ResourceListModel::instance()->destroy(this);
    if (!m_chainRunning) return;
    eng::logWarning("KvQrLoginPanel", "login: command %d failed", cmdId);
    endChain();
}

// Last step of the login: starts the requests that need a logged-in role, marks the login as
// finished, tells the delegate and takes the panel away.
void KvQrLoginPanel::onResourceListSel(unsigned char code) {
    (void)code;
    // Kept alive to the end of this frame: freeing the singleton below drops the last reference.
    retain();
    autorelease();
    eng::logInfo("KvQrLoginPanel", "login: depot resources in, starting the chat monitor");
    KvNetMonitor::sharedNetMonitor()->getChatConfig();
    ReceiveGiftInfo::instance()->ispostUserHeartbeat(true);
    FriendInfoList::instance()->getFriendList();
    FriendInfoList::instance()->getBlackList();
    LeagueGiftInfo::instance()->onPostLeagueGift();
    ResourceListModel::instance()->destroy(this);
    // From here on severLoginOk refuses further channel logins, so this is set before the chain
    // flag is cleared.
    UserData::instance()->setLoginFinished(1);
    m_chainRunning = false;
    KvUserLoginInfo::wipe(m_password);
    setLoginBtn(true);
    eng::logInfo("KvQrLoginPanel", "login: done, telling the hub");
    // The delegate is told while the panel is still in place; removal and freeing come after it.
    if (m_loginDelegate) m_loginDelegate->onLoginSuc();
    removeFromParent();
    // The delegate may have freed or replaced the singleton meanwhile, so it is only freed if it
    // is still this panel.
    if (s_instance == this) freeInstance();
}

} // namespace Korvane
