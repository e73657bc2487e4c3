// The whole login road against the demo world: the chain's commands in order with their bodies,
// role choice, role creation, the -3 and -2 answers, the resource update, and every way the chain
// can fail leaving the panel usable and the settings untouched.
#include "LoginRoadFixture.h"

#include "frame/KvJavaBridge.h"
#include "home/KvActivationPanel.h"
#include "home/KvChooseNodeInfo.h"
#include "home/KvChoosePanel.h"
#include "home/KvChooseTab.h"
#include "home/KvFirstScene.h"
#include "model/ActivityInfo.h"
#include "model/ActivityInfoList.h"
#include "model/ActivityListModel.h"
#include "model/CropModelList.h"
#include "model/KvUserLoginInfo.h"
#include "model/MainErrandDelegate.h"
#include "model/MainErrandModel.h"
#include "model/OfficerTaskListModel.h"
#include "model/SetFile.h"
#include "ui/KvButton.h"
#include "ui/KvTableView.h"
#include "ui/KvTextField.h"
#include "ui/KvTextInput.h"

#include "engine/Array.h"
#include "engine/FileUtils.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

namespace Korvane {

namespace {

// Routes are compared letter by letter, so the mixed case of User/doGetPerson belongs to the
// expectation. The test compares this list with the start of the recorded routes only, because
// follow-up requests come after the tenth.
const std::vector<std::string> kChainRoutes = {
    "user/doPassportLogin",  "User/doGetPerson",     "user/doLogin",         "main/getInterface",
    "corps/getCorpsList",    "errand/getCurErrand",  "main/getActivityList", "main/getServerNotice",
    "activity/getLoginSend", "depot/getDepotResInfo"};

// The count is clamped to the size, so a chain that stopped early gives a shorter list and a
// failed comparison instead of a read past the end.
std::vector<std::string> head(const std::vector<std::string>& all, std::size_t n) {
    return std::vector<std::string>(all.begin(), all.begin() + std::min(n, all.size()));
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

using LoginRoadTest = LoginRoadFixture;

TEST_F(LoginRoadTest, OneRoleWalksTheWholeChainToTheHub) {
    struct QuestCount : MainErrandDelegate {
        int calls = 0;
        void onMainErrandSel(unsigned) override { ++calls; }
    } questCount;
    // Registered before the login starts, so the count covers each notice from the first request
    // on. The list holds a plain pointer to this local object.
    MainErrandModel::instance()->listeners.push_back(&questCount);
    startLogin("solo");
    EXPECT_FALSE(panel->isLoginBtnEnabled()) << "start stays off while the chain runs";
    ASSERT_TRUE(runToHub());

    EXPECT_EQ(head(routes(), kChainRoutes.size()), kChainRoutes);
    // After the depot resources: the chat configuration and the login's follow-ups.
    std::vector<std::string> tail;
    // The follow-ups arrive over several frames, so the tail is rebuilt from the whole record on
    // each check. The min keeps the start within the list while fewer than ten routes are there.
    // Five entries are the chat configuration and the four routes looked up below, whose order is
    // left open.
    ASSERT_TRUE(runUntil([&] {
        std::vector<std::string> all = routes();
        tail.assign(all.begin() + std::min(kChainRoutes.size(), all.size()), all.end());
        return tail.size() >= 5;
    }));
    EXPECT_EQ(tail[0], "chat/getChatConfig");
    for (const char* route :
         {"user/doHeartbeat", "relation/getFriend", "relation/getBlack", "union/getDayReward"})
        EXPECT_NE(std::find(tail.begin(), tail.end(), route), tail.end()) << route;

    EXPECT_EQ(requestsTo("user/doPassportLogin")[0].body, "v=nmjson&act=solo&pwd=demo");
    // Before a role is in, the user id is 0, as the fixture set it, and vf is empty;
    // main/getInterface then carries the role's own values, here 111 and vf111.
    EXPECT_EQ(requestsTo("User/doGetPerson")[0].body, "v=nmjson&sess_id=S-1&u=0&vf=&account=solo&is_debug=0");
    // One role: the server picks it, no role id is sent.
    EXPECT_EQ(requestsTo("user/doLogin")[0].body, "v=nmjson&sess_id=S-1&account=solo");
    EXPECT_EQ(requestsTo("main/getInterface")[0].body, "v=nmjson&sess_id=S-1&u=111&vf=vf111");

    UserData* user = UserData::instance();
    EXPECT_EQ(user->getUid(), 111);
    EXPECT_EQ(user->getVId(), 1110);
    EXPECT_EQ(user->getSignDay(), 1) << "the summary's sign-in day";
    EXPECT_TRUE(user->isInGame());
    EXPECT_EQ(SetFile::instance()->user, "solo");
    EXPECT_EQ(SetFile::instance()->domin, "http://" + world.host()) << "kept as the zone gave it";
    EXPECT_EQ(CropModelList::instance()->getCorpsId(), 11100);
    ActivityInfo* loginSend = ActivityListModel::instance()->getActivityInfo(ActivityInfo::kLoginSend);
    ASSERT_NE(loginSend, nullptr);
    EXPECT_FALSE(loginSend->loginSend) << "the demo offers today's gift";
    // The second reading of the event list keeps the chain's object and its records.
    ActivityInfoList* second = ActivityInfoList::instance();
    ASSERT_NE(second->getList(), nullptr);
    // The login-send event first, then the demo's spending, paying, count and plain events.
    ASSERT_EQ(second->records()->count(), 7u);
    auto* record = dynamic_cast<ActivityInfo*>(second->records()->objectAtIndex(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, 1);
    EXPECT_EQ(record->type, ActivityInfo::kLoginSend);
    EXPECT_TRUE(second->isGetLoginSend());
    // Event 19, one of the icons, is a pay spree.
    EXPECT_TRUE(second->isPaySpree());
    // Asked through current(), because the fixture's panel pointer has no live object behind it
    // after a finished chain. A later login in the same test has to call showPanel() first.
    EXPECT_EQ(KvQrLoginPanel::current(), nullptr) << "the panel freed itself";
    EXPECT_TRUE(world.chat().waitForConnections(1, 3000)) << "the chat monitor connected";
    // The current quest of command 3 reached the quest models once, through the channel.
    EXPECT_EQ(MainErrandModel::instance()->getQuestId(), 1);
    ASSERT_NE(OfficerTaskListModel::instance()->getOfficerTaskModelByEid(1001), nullptr);
    EXPECT_EQ(questCount.calls, 1);
    MainErrandModel::instance()->destroy(&questCount);
}

TEST_F(LoginRoadTest, TheTypedPasswordIsWipedOnceItsRequestIsBuiltAndThePanelsCopyWhenTheChainEnds) {
    SetFile::instance()->domin = world.host();
    KvUserLoginInfo::instance()->setUserString("solo");
    KvUserLoginInfo::instance()->setKeyString("wrong");
    // This entry takes account and password from KvUserLoginInfo, not as arguments the way
    // startLogin() does. No frame runs before the next check, so the typed password must be wiped
    // within the call itself.
    panel->onCallBackVerify();
    EXPECT_EQ(KvUserLoginInfo::instance()->getKeyString(), "");
    EXPECT_TRUE(panel->holdsPassword()); // for a passport login the running chain may repeat
    ASSERT_TRUE(runToRest());
    EXPECT_EQ(requestsTo("user/doPassportLogin")[0].body, "v=nmjson&act=solo&pwd=wrong");
    EXPECT_FALSE(panel->holdsPassword());
}

TEST_F(LoginRoadTest, TwoRolesOpenTheChoiceAndLogInWithTheTappedRole) {
    startLogin("duo");
    KvChoosePanel* choice = nullptr;
    ASSERT_TRUE(runUntil([&] { return (choice = findInScene<KvChoosePanel>()) != nullptr; }));
    EXPECT_TRUE(requestsTo("user/doLogin").empty());
    ASSERT_EQ(choice->getRoles().size(), 2u);
    EXPECT_EQ(choice->getRoles()[1].name, "Shu");
    ASSERT_FALSE(choice->getCloseButton() && choice->getCloseButton()->isVisible())
        << "the player must choose";

    KvChooseNodeInfo* second = nullptr;
    // The row is found by its role id, not by its place, so the order of the table does not
    // matter. The button's tag is expected to be that same id, and so is use_id in the request
    // below.
    for (eng::Ref* row : *choice->getTableView()->getRowNodes())
        if (auto* node = dynamic_cast<KvChooseNodeInfo*>(row); node && node->getRole().id == 202)
            second = node;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getButton()->getTag(), 202);
    choice->onButtonClick(second->getButton());
    EXPECT_EQ(findInScene<KvChoosePanel>(), nullptr);

    ASSERT_TRUE(runToHub());
    EXPECT_EQ(requestsTo("user/doLogin")[0].body, "v=nmjson&sess_id=S-1&account=duo&use_id=202");
    EXPECT_EQ(UserData::instance()->getUid(), 202);
}

TEST_F(LoginRoadTest, NewAccountCreatesARoleAndLogsInAgain) {
    startLogin("fresh");
    KvActivationPanel* creation = nullptr;
    ASSERT_TRUE(runUntil([&] { return (creation = findInScene<KvActivationPanel>()) != nullptr; }));
    EXPECT_EQ(SetFile::instance()->user, "") << "nothing stored before a role is in";

    // A blank name is refused locally.
    creation->onButtonClick(creation->getCreateButton());
    EXPECT_TRUE(requestsTo("user/doActivation").empty());

    // The blanks around the name and the two reserved signs test trimming and encoding together:
    // the name is sent as Hero%26x%3D1, and the server stores it decoded as Hero&x=1.
    creation->getNameField()->getInput()->setText(" Hero&x=1 ");
    creation->onButtonClick(creation->getCreateButton());
    ASSERT_TRUE(runUntil([&] { return creation->getCountdownLabel()->isVisible(); }));
    std::string body = requestsTo("user/doActivation").at(0).body;
    EXPECT_EQ(body.find("&name=Hero%26x%3D1&from="), body.find("&name=")) << body;
    EXPECT_FALSE(creation->getCreateButton()->isVisible());

    // The countdown runs on the engine clock: 5 s of counts, then the passport login again.
    eng::TestKit::advance(6.5f);
    ASSERT_TRUE(runToHub());
    // Both routes are asked twice: the first round ends in the creation panel, the second, after
    // the countdown, logs in with the new role.
    EXPECT_EQ(requestsTo("user/doPassportLogin").size(), 2u);
    EXPECT_EQ(requestsTo("user/doLogin").size(), 2u);
    ASSERT_EQ(world.account("fresh").roles.size(), 1u);
    EXPECT_EQ(world.account("fresh").roles[0].name, "Hero&x=1");
}

TEST_F(LoginRoadTest, TheSecondCreationNoticeDoesNotFreeStartDuringThePassportLogin) {
    startLogin("fresh");
    KvActivationPanel* creation = nullptr;
    ASSERT_TRUE(runUntil([&] { return (creation = findInScene<KvActivationPanel>()) != nullptr; }));
    creation->getNameField()->getInput()->setText("Hero");
    creation->onButtonClick(creation->getCreateButton());
    ASSERT_TRUE(runUntil([&] { return creation->getCountdownLabel()->isVisible(); }));
    // Both notices (true, then false) come in the same countdown tick.
    poll([&] { return false; }, 0);
    // Single steps, at most 360, stop as soon as the creation panel has left, so the checks below
    // see the passport login still under way. One long advance could run past that moment.
    for (int i = 0; i < 6 * 60 && findInScene<KvActivationPanel>(); ++i)
        eng::TestKit::step();
    EXPECT_TRUE(panel->isChainRunning());
    EXPECT_FALSE(panel->isLoginBtnEnabled());
    ASSERT_TRUE(runToHub());
}

TEST_F(LoginRoadTest, CancelledCreationLeavesThePanelUsable) {
    startLogin("fresh");
    KvActivationPanel* creation = nullptr;
    ASSERT_TRUE(runUntil([&] { return (creation = findInScene<KvActivationPanel>()) != nullptr; }));
    creation->onButtonClick(creation->getCloseButton());
    EXPECT_FALSE(panel->isChainRunning());
    EXPECT_TRUE(panel->isLoginBtnEnabled());
}

TEST_F(LoginRoadTest, RetryAnswerRunsThePassportLoginAgain) {
    // The account is copied, changed and put back with setAccount(). With retryAnswers at 1 only
    // the first role login is answered with a retry, so passport login, person and role login
    // appear twice before main/getInterface follows.
    devserver::DemoAccount account = world.account("solo");
    account.retryAnswers = 1;
    world.setAccount("solo", account);
    startLogin("solo");
    ASSERT_TRUE(runToHub());
    std::vector<std::string> expected = {"user/doPassportLogin", "User/doGetPerson", "user/doLogin",
                                         "user/doPassportLogin", "User/doGetPerson", "user/doLogin",
                                         "main/getInterface"};
    EXPECT_EQ(head(routes(), expected.size()), expected);
}

TEST_F(LoginRoadTest, RetryAnswersAreBounded) {
    devserver::DemoAccount account = world.account("solo");
    // With 1000 retry answers waiting, the chain's own bound has to end it. The first try is not a
    // retry: a bound of 3 would give 4 role logins, hence the + 1 below.
    account.retryAnswers = 1000;
    world.setAccount("solo", account);
    startLogin("solo");
    ASSERT_TRUE(runToRest());
    EXPECT_EQ(requestsTo("user/doLogin").size(), static_cast<std::size_t>(KvQrLoginPanel::kMaxRetries + 1));
    EXPECT_TRUE(boxShows(report("system_3")));
    EXPECT_TRUE(panel->isLoginBtnEnabled());
    EXPECT_EQ(hub.logins, 0);
}

TEST_F(LoginRoadTest, RoleLoginRefusalsShowTheirTextAndStoreNothing) {
    const struct {
        int answer;
        const char* key;
    } cases[] = {{-1, "system_3"}, {-4, "system_7"}, {-5, "system_8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        devserver::DemoAccount account = world.account("solo");
        account.loginError = c.answer;
        world.setAccount("solo", account);
        // Each round looks only at its own requests, and the boxes are closed at its end, so
        // boxShows() cannot match the text of the round before.
        world.game().clearRequests();
        startLogin("solo");
        ASSERT_TRUE(runToRest());
        EXPECT_TRUE(boxShows(report(c.key)));
        EXPECT_TRUE(panel->isLoginBtnEnabled());
        EXPECT_EQ(SetFile::instance()->user, "");
        EXPECT_TRUE(requestsTo("main/getInterface").empty());
        closeBoxes();
    }
}

TEST_F(LoginRoadTest, WrongPasswordShowsTheServersMessage) {
    startLogin("solo", "nope");
    ASSERT_TRUE(runToRest());
    EXPECT_TRUE(boxShows("account or password wrong"));
    EXPECT_TRUE(panel->isLoginBtnEnabled());
    EXPECT_TRUE(requestsTo("User/doGetPerson").empty());
}

TEST_F(LoginRoadTest, AccountAndPasswordArePercentEncoded) {
    devserver::DemoAccount account;
    account.password = "p&w=d%";
    account.roles.push_back({301, "Amp", 1, 0, 0});
    // The account is registered under its plain name, so reaching the hub shows that the server
    // gets the same characters back after decoding.
    world.setAccount("a b&c", account);
    startLogin("a b&c", "p&w=d%");
    ASSERT_TRUE(runToHub());
    // A blank becomes %20 and not a plus sign, and the percent sign itself becomes %25. Sent as it
    // is, the & in the password would begin a new field and cut the password to its first letter.
    EXPECT_EQ(requestsTo("user/doPassportLogin")[0].body, "v=nmjson&act=a%20b%26c&pwd=p%26w%3Dd%25");
    EXPECT_EQ(requestsTo("User/doGetPerson")[0].body,
              "v=nmjson&sess_id=S-1&u=0&vf=&account=a%20b%26c&is_debug=0");
}

TEST_F(LoginRoadTest, BrokenRepliesStopTheChainWithTheBadDataBox) {
    const struct {
        const char* route;
        const char* body;
        const char* title;
    } cases[] = {
        {"user/doPassportLogin", R"({"state":"1"})", "OpErr"},
        {"User/doGetPerson", R"({"state":"1"})", "Ok"},
        {"User/doGetPerson", R"({"state":"1","user|dogetperson":{"ret":0}})", "OpErr"},
        {"user/doLogin", R"({"state":"1"})", "OpErr"},
        {"main/getInterface", R"({"state":"1"})", "OpErr"},
        {"corps/getCorpsList", R"({"state":"1"})", "OpErr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.body);
        // The prepared reply has to serve one request only: the second case reaches
        // User/doGetPerson only if the passport login, broken in the first case, answers normally
        // again.
        world.game().reply(c.route, devserver::GameReply::json(c.body));
        startLogin("solo");
        ASSERT_TRUE(runToRest());
        EXPECT_TRUE(boxShows(common("CURLE_BADDATA")));
        EXPECT_TRUE(boxShows(common(c.title)));
        EXPECT_TRUE(panel->isLoginBtnEnabled());
        EXPECT_EQ(hub.logins, 0);
        closeBoxes();
    }
}

TEST_F(LoginRoadTest, DroppedConnectionMidChainLeavesThePanelUsable) {
    world.game().reply("corps/getCorpsList",
                       devserver::GameReply::dropped(R"({"state":"1","Corps|upCorpsList":{}})", 5));
    startLogin("solo");
    ASSERT_TRUE(runUntil([&] { return !openBoxes().empty(); }));
    closeBoxes();
    ASSERT_TRUE(runUntil([&] { return !panel->isChainRunning(); }));
    EXPECT_TRUE(panel->isLoginBtnEnabled());
    EXPECT_TRUE(requestsTo("errand/getCurErrand").empty());
    EXPECT_EQ(hub.logins, 0);

    // And a second try walks the road.
    startLogin("solo");
    ASSERT_TRUE(runToHub());
}

TEST_F(LoginRoadTest, UpdateIsAppliedOnceAndFoundFirstByTheFileSearch) {
    world.setPackage("2.0", devserver::DemoWorld::zipStored({{"login_CN.json", R"({"login_1":"updated"})"}}));
    startLogin("solo");
    ASSERT_TRUE(runToHub());
    std::string folder = eng::FileUtils::instance()->getWritablePath() + "brovRes";
    EXPECT_EQ(readFile(folder + "/login_CN.json"), R"({"login_1":"updated"})");
    // The home city model puts the folder first in the search; the downloaded copy then wins.
    eng::FileUtils::instance()->addSearchPath(folder, true);
    EXPECT_EQ(eng::FileUtils::instance()->fullPathForFilename("login_CN.json").rfind(folder, 0), 0u);

    // A second login in the same run finds the version unchanged and downloads nothing.
    showPanel();
    startLogin("solo");
    ASSERT_TRUE(runToHub(2));
    // The version text is read at each login, the package only when the version is new: two reads,
    // one download.
    EXPECT_EQ(requestsTo("/res/update.zip").size(), 1u);
    EXPECT_EQ(requestsTo("/res/version.txt").size(), 2u);
}

TEST_F(LoginRoadTest, BadPackagesAreRefusedAndTheLoginGoesOn) {
    const struct {
        const char* name;
        std::string zip;
    } cases[] = {
        {"corrupt", "PK\x03\x04 this is not a zip at all"},
        {"escaping", devserver::DemoWorld::zipStored({{"../escaped.txt", "out"}, {"ok.txt", "in"}})},
    };
    int logins = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own version, v-corrupt and v-escaping; with the same one the second
        // package could count as already applied and would not be fetched.
        world.setPackage(std::string("v-") + c.name, c.zip);
        showPanel();
        startLogin("solo");
        // The hub's counter is not reset between the rounds, so the awaited number grows with
        // them: 1, then 2.
        ASSERT_TRUE(runToHub(++logins));
    }
    std::string writable = eng::FileUtils::instance()->getWritablePath();
    // Seen from brovRes, the entry ../escaped.txt would land one folder up, in the writable folder
    // itself. The entry ok.txt would be fine alone but comes in the same package, so it must be
    // missing too.
    EXPECT_FALSE(std::ifstream(writable + "escaped.txt").good());
    EXPECT_FALSE(std::ifstream(writable + "brovRes/ok.txt").good()) << "all or nothing";
}

// Every step of the chain failing every way a reply can fail, whoever posted the step (the depot
// request is the resource model's): the chain always comes to rest with start usable, never stuck
// with the button off. A session loss ends at the hub's fresh panel, which initOK enables.
struct ChainFailure {
    // More than a label: the test body compares it with "never answered" and "session loss", and
    // it becomes part of the test's name. Whoever renames one of these two entries must change the
    // comparison as well.
    const char* name;
    // Whether the reply is a failure for sure; a cut JSON text may still read as a good reply.
    bool surelyFails;
    // Gets the step's member name, so that the cut replies break off in an answer that would
    // belong to the step; the other replies ignore it.
    std::function<devserver::GameReply(const std::string& member)> reply;
};

// The route is what the client posts, the member the key under which the reply carries its answer.
// One cannot be derived from the other: corps/getCorpsList answers under Corps|upCorpsList.
struct ChainStep {
    const char* route;
    const char* member;
};

void PrintTo(const ChainFailure& failure, std::ostream* out) {
    *out << failure.name;
}

void PrintTo(const ChainStep& step, std::ostream* out) {
    *out << step.route;
}

const ChainFailure kChainFailures[] = {
    {"refused", true, [](const std::string&) { return devserver::GameReply::stateError("report_msg_2"); }},
    {"never answered", true, [](const std::string&) { return devserver::GameReply::noAnswer(); }},
    {"html", true,
     [](const std::string&) {
         return devserver::GameReply::html("<html><body>502 Bad Gateway</body></html>");
     }},
    {"cut mid-reply", true,
     [](const std::string& member) {
         return devserver::GameReply::dropped(R"({"state":"1",")" + member + R"(":{"ret":1,"a":1}})", 12);
     }},
    {"truncated json", false,
     [](const std::string& member) {
         // The text ends inside the value of sess_id, with its quote and braces still open, but it
         // is sent as an ordinary reply. The outcome depends on how much the reader accepts, hence
         // surelyFails is false.
         return devserver::GameReply::json(R"({"state":"1",")" + member + R"(":{"ret":1,"a":1,"sess_id":"S)");
     }},
    {"session loss", true,
     [](const std::string&) { return devserver::GameReply::stateError("report_msg_4"); }},
};

// Eight of the ten chain routes; main/getServerNotice and activity/getLoginSend are not among
// them. With the six failures this gives 48 tests.
const ChainStep kChainSteps[] = {
    {"user/doPassportLogin", "user|dopassportlogin"},
    {"User/doGetPerson", "user|dogetperson"},
    {"user/doLogin", "user|dologin"},
    {"main/getInterface", "main|getinterface"},
    {"corps/getCorpsList", "Corps|upCorpsList"},
    {"errand/getCurErrand", "errand|getcurerrand"},
    {"main/getActivityList", "main|getactivitylist"},
    {"depot/getDepotResInfo", "depot|getdepotresinfo"},
};

class LoginChainFailureTest : public LoginRoadFixture,
                              public ::testing::WithParamInterface<std::tuple<ChainFailure, ChainStep>> {
protected:
    // Closes what the failure showed until nothing runs, the channel is idle and no box is left.
    bool runToQuiet() {
        // Boxes are closed on each frame, since closing one may let the chain go on to the next.
        // The panel is read afresh through current(), because a finished chain leaves none and a
        // lost session leaves another one. An idle channel alone is not enough, as it may also be
        // idle between two steps: the hub must have been told or the panel's chain must have
        // stopped.
        return runUntil([&] {
            closeBoxes();
            KvQrLoginPanel* now = KvQrLoginPanel::current();
            bool quiet = KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle &&
                         KvHttpPost1::instance()->getQueueLength() == 0 && openBoxes().empty();
            return quiet && (hub.logins > 0 || (now && !now->isChainRunning()));
        });
    }
};

TEST_P(LoginChainFailureTest, EndsTheChainWithStartUsable) {
    const ChainFailure& failure = std::get<0>(GetParam());
    const ChainStep& step = std::get<1>(GetParam());
    world.game().reply(step.route, failure.reply(step.member));
    startLogin("solo");
    if (std::string(failure.name) == "never answered") {
        // The step must have reached the server before time is advanced; otherwise the 30 seconds
        // could pass during an earlier step and the time-out would miss the one under test.
        ASSERT_TRUE(runUntil([&] { return !requestsTo(step.route).empty(); }));
        eng::TestKit::advance(30); // the channel's time-out, reached by frames alone
    }
    ASSERT_TRUE(runToQuiet());
    // Shows that the prepared failure was really met and that the chain did not repeat the step
    // after it.
    ASSERT_EQ(requestsTo(step.route).size(), 1u) << "the step was reached once";
    if (failure.surelyFails) {
        EXPECT_EQ(hub.logins, 0);
    }
    if (hub.logins > 0) return; // a cut text that still read as a good reply
    KvQrLoginPanel* now = KvQrLoginPanel::current();
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->isChainRunning());
    // The delegate tells the panels apart: the fixture's own panel reports to hub, the one made
    // after a session loss does not, and then the fixture's panel pointer is stale until it is set
    // again below.
    if (now->getLoginDelegate() != &hub) {
        // A lost session: the hub shows a fresh panel that waits for the account service.
        EXPECT_STREQ(failure.name, "session loss");
        ASSERT_TRUE(runUntil([] {
            return eng::Director::instance()->getRunningScene() == KvFirstScene::scene() &&
                   !KvFirstScene::scene()->isLoginPending();
        }));
        now = KvQrLoginPanel::current();
        ASSERT_NE(now, nullptr);
        // The button has to be off before initOK() and on after it, which the check behind this
        // block reads through panel. The delegate is set to the fixture's hub, or runToHub() would
        // wait for a count that does not rise.
        EXPECT_FALSE(now->isLoginBtnEnabled());
        initOK();
        now->setLoginDelegate(&hub);
        panel = now;
    }
    EXPECT_TRUE(panel->isLoginBtnEnabled());

    // And the next try walks the road (the world answers normally again).
    world.game().clearRequests();
    startLogin("solo");
    EXPECT_TRUE(runToHub());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, LoginChainFailureTest,
    ::testing::Combine(::testing::ValuesIn(kChainFailures), ::testing::ValuesIn(kChainSteps)),
    [](const ::testing::TestParamInfo<std::tuple<ChainFailure, ChainStep>>& info) {
        std::string name;
        // GoogleTest wants only letters, digits and underscores in these names, so other
        // characters are dropped: "never answered" at user/doLogin gives
        // neveranswered_at_userdoLogin. New entries must still differ after that. The cast is
        // needed because isalnum is undefined for negative values.
        for (const char* text : {std::get<0>(info.param).name, "_at_", std::get<1>(info.param).route})
            for (const char* c = text; *c; ++c)
                if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_') name += *c;
        return name;
    });

// The size is written through one pointer and read back through a new instance() call, which only
// works if both are the same object. It is set back at the end, as the node lives on for later
// tests in the same run.
TEST(KvChooseTabTest, OneNodeForTheRunThatKeepsItsSize) {
    KvChooseTab* tab = KvChooseTab::instance();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(KvChooseTab::instance(), tab);
    EXPECT_EQ(tab->m_size, eng::Size());
    tab->m_size = eng::Size(120, 30);
    EXPECT_EQ(KvChooseTab::instance()->m_size, eng::Size(120, 30));
    tab->m_size = eng::Size();
    EXPECT_EQ(tab->getParent(), nullptr) << "nothing places it";
}

} // namespace Korvane
