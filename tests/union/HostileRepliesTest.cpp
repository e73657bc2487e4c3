// The union folder's windows fed hostile variants of their own commands' replies (the test kit's
// generator: members removed, wrong types, numbers at and beyond the int range, empty, long and
// format-directive texts, 10,000-element arrays and lists, all of it also inside the JSON texts the
// members hold). Each window is opened headless; most variants reach its reply handler as the
// channel hands them over (a PostInfo of the command with the reply's text), the first few of each
// window's first command go the whole road through the channel to the stand-in on loopback. After
// each variant a few frames run and failure boxes are closed; the window must still be in the tree
// or have closed on its own (then it is opened again), no handler call may take a second, the
// well-formed reply must still read after all of them, and at the end the window must still close
// by a tap on its way out (whatever it opened over itself closed the same way first).
#include "ContestFixture.h"

#include "support/HostileReplyRun.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoList.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvPanelV2.h"
#include "union/ApplayUnionPanel.h"
#include "union/BSBetRankPanel.h"
#include "union/BSFightPanel.h"
#include "union/BSMatchPanel.h"
#include "union/BSSelfMatchPanel.h"
#include "union/BestUnionPanel.h"
#include "union/BestUserPanel.h"
#include "union/BetRankPanel.h"
#include "union/CheckApplyPanel.h"
#include "union/ContributeGoldPanel.h"
#include "union/CreateUnionPanel.h"
#include "union/FightPanel.h"
#include "union/FixDescPanel.h"
#include "union/KvAddFriendPanel.h"
#include "union/KvFriendPanel.h"
#include "union/KvFriendTab.h"
#include "union/MatchPanel.h"
#include "union/RankNode.h"
#include "union/RankPanel.h"
#include "union/SelfMatchPanel.h"
#include "union/SportsPanel.h"
#include "union/SportsPanelDelegate.h"
#include "union/UnionInfoPanel.h"
#include "union/UnionLogPanel.h"
#include "union/UnionMemberPanel.h"
#include "union/UnionVipLvUpNode.h"

#include "frame/KvNodeHelper.h"

#include "engine/Director.h"

#include <functional>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Variants per command, spread over all the generator can make of the sample.
constexpr std::size_t kVariants = 120;
// Variants of each window's first command that go the road through the channel and the stand-in.
constexpr std::size_t kLoopbackVariants = 6;

using Target = std::function<KvHttpPost1Delegate*(eng::Node* window)>;

struct Command {
    KvCommand command;
    // Two windows may use the same route (union/cancelApply and relation/addFriend do); run sets
    // the default answers again before it opens each window, so the current row's sample is the
    // one served.
    const char* route; // "controller/action" on the stand-in
    // A complete, well-formed reply as ok() builds it. It has to be one the handler can really
    // read, since it is also what the window receives for the requests it makes while opening.
    std::string sample;
    // Where the reply is handed: the window itself, a model the window listens to, or one of its
    // nodes; it may first prepare the window as its own request would (a listener, a tab).
    Target target;
};

// One window under test. run keeps references to the row inside its callbacks, so a Window has to
// stay in place until run returns; the tests ensure this by holding the rows in a const vector.
struct Window {
    const char* name;
    // Builds the window and shows it in the running scene; null when it could not be built.
    std::function<eng::Node*()> open;
    // The order matters for the first entry only: run sends a few variants of entry 0 over
    // loopback and hands the variants of the later ones straight to their target.
    std::vector<Command> commands;
    // The window's own way out, when it is not its close button.
    std::function<void(eng::Node* window)> close;
};

// A union object of the union lists and of the union model.
std::string unionObject(int id, const char* name) {
    // Numbers are written as quoted strings, so id 31 becomes "id":"31". The name is spliced in
    // without escaping and must not hold a quote or a backslash. The owner, 101, is the uid SetUp
    // gives the signed-in user.
    return "{\"id\":\"" + std::to_string(id) + "\",\"name\":\"" + name +
           "\",\"simple_name\":\"R\",\"lv\":\"3\",\"vip_lv\":\"1\",\"member_num\":\"7\","
           "\"member_max\":\"30\",\"owner_uid\":\"101\",\"owner_name\":\"Liang\",\"country\":\"1\"}";
}

// A bare member without the outer braces, so that it can stand alone in ok() or follow another
// member after a comma, as in the union list's first reply. Union 31 is the user's own according
// to SetUp, 32 is a foreign one.
const std::string kUnionList = "\"union|getunionlist\":{\"info\":[" + unionObject(31, "Red Cliff") + "," +
                               unionObject(32, "Blue Sea") + "]}";

// Gives the entries joined by commas but without the square brackets, which the caller adds. The
// two key names are parameters because the union contest writes union_id and union_name where the
// player contest writes uid and name.
std::string bracketEntries(const char* idKey, const char* nameKey) {
    std::string out;
    const int ranks[] = {1, 2, 4, 8, 16, 32};
    // Positions go in pairs: i / 2 + 1 gives the tens and i % 2 the unit, so i = 0..5 yields 10,
    // 11, 20, 21, 30, 31. Ids run from 600 to 605; the union sample's bet_union of 601 is
    // therefore the entry at position 11. The comma is put before each entry but the first.
    for (int i = 0; i < 6; ++i)
        out += std::string(i ? "," : "") + "{\"pos\":" + std::to_string((i / 2 + 1) * 10 + i % 2) + ",\"" +
               idKey + "\":" + std::to_string(600 + i) + ",\"" + nameKey + "\":\"U" + std::to_string(i) +
               "\",\"result\":1,\"rank\":" + std::to_string(ranks[i]) + ",\"officer\":3,\"bet_num\":2}";
    return out;
}

// A stand-in scene owner for the arena panel: its back button lets the panel go.
struct ArenaOwner : SportsPanelDelegate {
    void onSportsClose() override {
        if (panel) panel->removeFromParentAndCleanup(true);
    }
    // Set by the arena row each time it opens the window, so it follows a reopened panel. It is a
    // plain pointer and takes no reference.
    eng::Node* panel = nullptr;
};

// Takes over the reference that new gave the panel. A failed init drops it at once and reports
// null; otherwise autorelease hands it to the pool and the panel is shown straight after, with no
// frame run in between, so that the scene can take hold of it before the pool lets go. The init
// call sits in the caller's argument list and is therefore finished before this body starts.
template <class Panel> Panel* showPanel(Panel* panel, bool built) {
    if (!built) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    panel->showInScene(false);
    return panel;
}

// For panels whose init takes no arguments; the others call showPanel from a lambda of their own.
// The result is typed as a plain node so that the function itself can be stored as Window::open.
template <class Panel> eng::Node* openPanel() {
    auto* panel = new Panel();
    return showPanel(panel, panel->init());
}

// Target for windows that handle their replies themselves. The cast gives null for a null window
// or one of another type. The rows of the BS panels name the plain panel here (MatchPanel for
// BSMatchPanel), which works only while the BS class derives from it.
template <class Panel> Target self() {
    return [](eng::Node* window) -> KvHttpPost1Delegate* { return dynamic_cast<Panel*>(window); };
}

class HostileRepliesTest : public KvUnionTest::ContestFixture {
protected:
    // The user and the union model are given the same ids the samples use: uid 101 owns union 31,
    // named Red Cliff. Change them together with unionObject and the members sample, or the
    // replies will speak of somebody else's union.
    void SetUp() override {
        ContestFixture::SetUp();
        for (int style : {4, 0x10004, 65540})
            addFrame(KvButton::styleUpFrame(style), 60, 20);
        KvRCManager::cacheResource(this, "union.png", "union.plist", nullptr);
        UserData* user = UserData::instance();
        user->setUid(101);
        user->setUnionId(31);
        user->setOffer(3);
        user->setPrestige(100);
        UnionModel* model = UnionModel::instance();
        // The model is a singleton and outlives the windows, so a listener left from an earlier
        // test could point at a window that is gone.
        model->listener = nullptr;
        model->id = 31;
        model->name = "Red Cliff";
        model->owner_uid = 101;
        model->lv = 3;
        model->vip_lv = 1;
        model->member_num = 7;
        model->member_max = 30;
    }
    void TearDown() override {
        // The targets of the friends rows store raw pointers to windows or their tabs in this
        // singleton. It is cleared before the base class tears down, so that nothing can be
        // reported to a window that has been destroyed.
        FriendInfoList::instance()->listener = nullptr;
        ContestFixture::TearDown();
    }

    // The panel drawn in front of all others inside the window (the window itself without any).
    static KvDialogPanel* frontPanel(eng::Node* node) {
        // Depth-first search in child order where the last hit wins. If window W holds panel A
        // with B inside it, and then panel C, front goes from W to B to C. Invisible children are
        // skipped together with all they contain; the result is null when neither the node nor its
        // visible descendants are panels.
        KvDialogPanel* front = dynamic_cast<KvDialogPanel*>(node);
        for (eng::Node* child : node->getChildren())
            if (child->isVisible())
                if (KvDialogPanel* inner = frontPanel(child)) front = inner;
        return front;
    }

    // Walks up to the running scene, because having a parent is not enough: the parent may itself
    // have been detached. A null window skips the loop and counts as not in the tree.
    static bool inTree(eng::Node* window) {
        for (eng::Node* node = window; node; node = node->getParent())
            if (node == eng::Director::instance()->getRunningScene()) return true;
        return false;
    }

    // Frames until the channel is idle, the failure boxes it shows on the way closed as they come.
    static void finish() {
        pollUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; },
                  [] {
                      eng::TestKit::step();
                      closeDialogs();
                  });
        // One more frame once the channel is idle, for a failure box that only appears then. Left
        // open, it would lie over the window when the next tap comes.
        eng::TestKit::step();
        closeDialogs();
    }

    // Still usable: its way out takes a tap, once whatever it opened over itself has been closed the
    // same way.
    static void tapOut(const Window& window, const KvTestKit::HostileWindow& fed) {
        // The last variant may have made the window close on its own. It is then opened anew, so
        // that the way out is tried on a live window; the pointer below is read only after that.
        if (!inTree(fed.window())) fed.open();
        eng::Node* shown = fed.window();
        ASSERT_NE(shown, nullptr);
        // Each pass closes at most the front layer. With one panel open over the window, the first
        // pass closes that panel, the second the window, and the loop ends. Four passes leave room
        // for three layers above the window.
        for (int tries = 0; tries < 4 && inTree(shown); ++tries) {
            KvDialogPanel* front = frontPanel(shown);
            // The window's own way out is used only when nothing lies over it; a panel in front is
            // closed by its close button even if the window has a way out of its own. A front
            // panel without a visible close button gets no tap, and the pass merely lets frames
            // run.
            if (front == shown && window.close)
                window.close(shown);
            else if (front && front->getCloseButton() && front->getCloseButton()->isVisible())
                tapOn(front->getCloseButton());
            // Gives a closing movement time to end before the tree is looked at again; finish then
            // waits for any request that closing has set off.
            eng::TestKit::step(30);
            finish();
        }
        EXPECT_FALSE(inTree(shown)) << "the window did not close by its way out";
    }

    // Feeds one window. The default answers are set before anything is opened, then the window is
    // described to the kit (how to open it, what to check after a variant, its commands, how to
    // close it), and only the last line starts the run. The callbacks refer to the row and to the
    // local fed, which is sound because the run ends before this method returns.
    void run(const Window& window) {
        // Requests the window makes of its own get the well-formed answers.
        for (const Command& command : window.commands)
            game.setDefaultReply(command.route, devserver::GameReply::json(command.sample));
        KvTestKit::HostileWindow fed = KvTestKit::HostileWindow::held(
            window.name,
            [&window] {
                eng::Node* shown = window.open();
                // Waits until the requests made by opening are answered, so that a late
                // well-formed reply does not mix with the first variant. This also holds each time
                // the window is opened again.
                finish();
                return shown;
            },
            nullptr, {}, KvTestKit::HostileEnd::OnAnyReply);
        fed.statusFromState = true;
        // A window that went is gone from the tree entirely, not left half attached.
        fed.tidy = [shown = fed.window] {
            // No window, or one without a parent, has closed on its own and passes. One that still
            // has a parent must lead up to the running scene; otherwise some part of the tree was
            // cut off with the window still hanging in it.
            if (shown() && shown()->getParent()) {
                EXPECT_TRUE(inTree(shown()));
            }
        };
        for (std::size_t c = 0; c < window.commands.size(); ++c) {
            const Command& command = window.commands[c];
            KvTestKit::HostileCommand hostile =
                KvTestKit::HostileCommand::posted(commandId(command.command), "", command.sample);
            // Catches a row whose id and route do not belong together. Its default answer would
            // then wait on a route the window does not ask for.
            EXPECT_EQ(KvTestKit::hostileRouteOf(hostile.cmdId), command.route);
            hostile.most = kVariants;
            // Only the first command pays for the slower way through the channel, 6 of its
            // variants; the other commands are handed straight to the handler.
            hostile.loopback = c == 0 ? kLoopbackVariants : 0;
            // The target is looked up at delivery, not here, since the window may have been closed
            // and reopened in between and a handler kept from now would belong to the old one.
            // Looking it up also lets the target set its listener or tab afresh. It is copied into
            // the callback, as is the way to the current window.
            hostile.handler = [target = command.target, shown = fed.window] { return target(shown()); };
            fed.commands.push_back(std::move(hostile));
        }
        // The kit's own close has to be copied before it is replaced; calling fed.close from
        // inside the new one would call itself without end. tapOut goes first because it still
        // needs the window that letGo gives up.
        const std::function<void()> letGo = fed.close;
        fed.close = [&window, &fed, letGo] {
            tapOut(window, fed);
            letGo();
        };
        KvTestKit::HostileReplyRun(game, nullptr).run(fed);
    }
};

// Unions: the list, founding, home windows, members, applications, signet, log.
TEST_F(HostileRepliesTest, UnionWindowsSurviveHostileReplies) {
    // Applications to unions 31 and 32, the same two ids that kUnionList holds, so both unions of
    // the list have an application to be matched with.
    const std::string applies =
        "\"union|getuserapply\":{\"info\":[{\"id\":\"7\",\"union_id\":\"31\"},{\"id\":"
        "\"8\",\"union_id\":\"32\"}]}";
    // Two members with different parts: 101 is the signed-in user with rank 10, 201 is another
    // player with rank 1. The reply says it is page 1 of 3, so there are further pages to turn to.
    const std::string members =
        "\"union|getmembers\":{\"count_page\":\"3\",\"c_page\":\"1\",\"info\":[{\"uid\":\"101\",\"u_name\":"
        "\"Liang\",\"v_lv\":\"5\",\"vip_lv\":\"2\",\"last_login_time\":\"1699990000\",\"honor\":\"40\","
        "\"rank\":\"10\"},{\"uid\":\"201\",\"u_name\":\"Wei\",\"v_lv\":\"3\",\"vip_lv\":\"0\","
        "\"last_login_time\":\"1690000000\",\"honor\":\"5\",\"rank\":\"1\"}]}";
    const std::string applications =
        "\"union|getunionapply\":{\"count_num\":\"9\",\"count_page\":\"2\",\"c_page\":\"1\",\"info\":[{"
        "\"id\":"
        "\"5\",\"uid\":\"301\",\"u_name\":\"Shu\",\"v_lv\":\"4\",\"apply_time\":\"1699000000\"}]}";
    // Kept without outer braces because it is used in two ways: alone as the information window's
    // reply, and behind a comma as the second member of the contribution reply.
    const std::string selfUnion =
        "\"union|getselfunioninfo\":{\"union_info\":" + unionObject(31, "Red Cliff") +
        ",\"eft_info\":[{\"u_e_id\":\"1\",\"value\":\"2\"}],\"log_info\":[{\"content\":"
        "\"Wei joined\",\"log_time\":\"12-01\"}]}";
    // The window is ignored here: this reply is handled by the shared union model, and the window
    // learns of it only through the model.
    const Target model = [](eng::Node*) -> KvHttpPost1Delegate* { return UnionModel::instance(); };
    // The simple name's reply belongs to a node inside the information panel. The node is fetched
    // from the current panel at each delivery, since a reopened panel has a new one.
    const Target signet = [](eng::Node* window) -> KvHttpPost1Delegate* {
        auto* info = dynamic_cast<UnionInfoPanel*>(window);
        return info ? info->getVipNode() : nullptr;
    };
    // Every window starts from its own row, but the samples are shared where the replies share a
    // part. The log's well-formed sample already holds a bare percent sign ("100% & more"), so
    // even the ordinary reply would show a text being used as a format.
    const std::vector<Window> windows = {
        {"union list",
         [] {
             auto* panel = new ApplayUnionPanel();
             return showPanel(panel, panel->init({}));
         },
         {{KvCommand::UnionGetUserApply, "union/getUserApply", ok(applies + "," + kUnionList),
           self<ApplayUnionPanel>()},
          {KvCommand::UnionFindUnion, "union/findUnion",
           ok("\"union|findunion\":{\"info\":[" + unionObject(33, "Found") + "]}"), self<ApplayUnionPanel>()},
          {KvCommand::UnionApplyAddUnion, "union/applyAddUnion", ok("\"union|applyaddunion\":{\"is_ok\":1}"),
           self<ApplayUnionPanel>()},
          {KvCommand::UnionCancelApply, "union/cancelApply", ok("\"union|cancelapply\":{\"is_ok\":1}"),
           self<ApplayUnionPanel>()},
          {KvCommand::UnionGetUnionList, "union/getUnionList", ok(kUnionList), self<ApplayUnionPanel>()}},
         nullptr},
        {"founding",
         openPanel<CreateUnionPanel>,
         {{KvCommand::UnionAddNewUnion, "union/addNewUnion",
           ok("\"union|addnewunion\":{\"is_ok\":1,\"id\":40}"), self<CreateUnionPanel>()}},
         nullptr},
        {"announcement editor",
         openPanel<FixDescPanel>,
         {{KvCommand::UnionUpUnionDesc, "union/upUnionDesc", ok("\"union|upuniondesc\":{\"is_ok\":1}"),
           self<FixDescPanel>()}},
         nullptr},
        {"information",
         openPanel<UnionInfoPanel>,
         {{KvCommand::UnionUpUnionSimpleName, "union/upUnionSimpleName",
           ok("\"union|upunionsimplename\":{\"is_ok\":1}"), signet},
          {KvCommand::UnionGetSelfUnionInfo, "union/getSelfUnionInfo", ok(selfUnion), model}},
         nullptr},
        {"members",
         openPanel<UnionMemberPanel>,
         {{KvCommand::UnionGetMembers, "union/getMembers", ok(members), self<UnionMemberPanel>()},
          {KvCommand::UnionFireMem, "union/fireMem", ok("\"union|firemem\":{\"is_ok\":1}"),
           self<UnionMemberPanel>()},
          {KvCommand::UnionChangeMemRank, "union/changeMemRank", ok("\"union|changememrank\":{\"is_ok\":1}"),
           self<UnionMemberPanel>()}},
         nullptr},
        {"applications",
         openPanel<CheckApplyPanel>,
         {{KvCommand::UnionGetUnionApply, "union/getUnionApply", ok(applications), self<CheckApplyPanel>()},
          {KvCommand::UnionAgreeApply, "union/agreeApply", ok("\"union|agreeapply\":{\"is_ok\":1}"),
           self<CheckApplyPanel>()},
          {KvCommand::UnionCancelApply, "union/cancelApply", ok("\"union|cancelapply\":{\"is_ok\":1}"),
           self<CheckApplyPanel>()}},
         nullptr},
        {"signet contribution",
         openPanel<ContributeGoldPanel>,
         {{KvCommand::UnionGetUserUpVipNum, "union/getUserUpVipNum",
           ok("\"union|getuserupvipnum\":{\"use_num\":\"1\"}"), self<ContributeGoldPanel>()},
          {KvCommand::UnionContributeGold, "union/contributeGold",
           ok("\"union|contributegold\":{\"is_ok\":1,\"add_prestige\":\"20\"}," + selfUnion),
           self<ContributeGoldPanel>()}},
         nullptr},
        {"log",
         openPanel<UnionLogPanel>,
         {{KvCommand::UnionGetUnionLog, "union/getUnionLog",
           ok("\"union|getunionlog\":{\"log_info\":[{\"content\":\"Wei joined\",\"log_time\":\"12-01 "
              "10:00\"},"
              "{\"content\":\"100% & more\",\"log_time\":\"12-02\"}]}"),
           self<UnionLogPanel>()}},
         nullptr},
    };
    // The windows run one after another within a single SetUp. What a variant leaves in the user
    // data or the union model is therefore still there when the next window opens, and changing
    // the order of the rows changes what they start from.
    for (const Window& window : windows)
        run(window);
}

// The two contests: the contest panels with their views and rewards, the brackets' support, the
// fight lists, the support rankings and the own results.
TEST_F(HostileRepliesTest, ContestWindowsSurviveHostileReplies) {
    // A JSON array, spliced in without quotes as the value of "reward" in the four reward samples
    // of the two contest panels.
    const std::string reward = "[[1,5001,300],[3,4003,1]]";
    const Target model = [](eng::Node*) -> KvHttpPost1Delegate* { return UnionModel::instance(); };
    // Does what showPanel does and then fills the bracket by hand: the only reply these windows
    // are fed answers a support, so the entrants would otherwise be missing. The parameter is auto
    // so that init is called on the panel's own class and one helper serves both contests.
    auto bracketOf = [](auto* panel) -> eng::Node* {
        if (!panel->init(0)) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        panel->showInScene(false);
        // The second argument is 1 and 2 for the first two of the 32 entrants and 32 for the
        // remaining thirty.
        for (int i = 0; i < 32; ++i)
            panel->matchList.push_back(entrant(i, i < 2 ? i + 1 : 32));
        // The list was changed after init and after the panel was shown, so the drawing has to be
        // brought up to date by hand.
        panel->updateRender();
        return panel;
    };
    // These close on a touch anywhere on them; their list takes the touches of its own area.
    auto tapAnywhere = [](eng::Node* window) {
        // The cast is unchecked: give this way out only to windows that derive from KvPanelV2. The
        // tap goes to the middle of the content's width, 8 units inside its edge; with a content
        // height of 400 that is 192 from the centre, which keeps it off the list.
        eng::Node* content = static_cast<KvPanelV2*>(window)->getContent();
        eng::TestKit::tap(KvNodeHelper::getCenterPositionInScreen(content) +
                          eng::Point(0, content->getContentSize().height / 2 - 8));
        eng::TestKit::step();
    };
    // Member names are written as each reply has them, some in mixed case (Best_Union|doBetUnion),
    // some in lower case (best_union|dojoin). JSON names are case-sensitive, so do not level them.
    // The own union results include an entry whose other side has id 0 and an empty name, which
    // keeps a fight without an opponent among the well-formed input.
    const std::vector<Window> windows = {
        {"union contest panel",
         openPanel<BestUnionPanel>,
         {{KvCommand::BestUnionGetBestUnion, "best_union/getBestUnion",
           ok("\"Best_Union|joinShow\":{\"status\":0,\"is_can\":1,\"is_owner\":1},"
              "\"Best_Union|getBestUnionStatus\":{\"status\":{\"eight\":3,\"four\":0,\"knockout\":2,\"one\":"
              "0,"
              "\"sixteen\":16,\"two\":0},\"type\":1}"),
           self<BestUnionPanel>()},
          {KvCommand::BestUnionMatchShow, "best_union/matchShow",
           ok("\"best_union|matchshow\":{\"bet_union\":601,\"old\":0,\"match\":[" +
              bracketEntries("union_id", "union_name") + "]}"),
           self<BestUnionPanel>()},
          {KvCommand::BestUnionDoJoin, "best_union/doJoin", ok("\"best_union|dojoin\":{\"is_ok\":1}"),
           self<BestUnionPanel>()},
          {KvCommand::BestUnionGetHaveReward, "best_union/getHaveReward",
           ok("\"best_union|gethavereward\":{\"best_union_bet\":1,\"best_union_result\":1}"),
           self<BestUnionPanel>()},
          {KvCommand::BestUnionGetBetReward, "best_union/getBetReward",
           ok("\"best_union|getbetreward\":{\"union_name\":\"Blue Sea\",\"reward\":" + reward + "}"),
           self<BestUnionPanel>()},
          {KvCommand::BestUnionGetUnionReward, "best_union/getUnionReward",
           ok("\"best_union|getunionreward\":{\"rank\":4,\"get_prestige\":50,\"reward\":" + reward + "}"),
           self<BestUnionPanel>()}},
         nullptr},
        {"player contest panel",
         openPanel<BestUserPanel>,
         {{KvCommand::BestUserGetBestUser, "best_user/getBestUser",
           ok("\"Best_User|joinShow\":{\"status\":0,\"is_can\":1},\"Best_User|getBestUserStatus\":{"
              "\"status\":"
              "{\"eight\":0,\"four\":0,\"knockout\":1,\"one\":0,\"sixteen\":0,\"two\":0},\"type\":0}"),
           self<BestUserPanel>()},
          {KvCommand::BestUserMatchShow, "best_user/matchShow",
           ok("\"best_user|matchshow\":{\"bet_uid\":0,\"old\":1,\"match\":[" + bracketEntries("uid", "name") +
              "]}"),
           self<BestUserPanel>()},
          {KvCommand::BestUserDoJoin, "best_user/doJoin", ok("\"best_user|dojoin\":{\"is_ok\":1}"),
           self<BestUserPanel>()},
          {KvCommand::BestUserGetHaveReward, "best_user/getHaveReward",
           ok("\"best_user|gethavereward\":{\"bet\":1,\"result\":1}"), self<BestUserPanel>()},
          {KvCommand::BestUserGetBetReward, "best_user/getBetReward",
           ok("\"best_user|getbetreward\":{\"name\":\"Wei\",\"reward\":" + reward + "}"),
           self<BestUserPanel>()},
          {KvCommand::BestUserGetResultReward, "best_user/getResultReward",
           ok("\"best_user|getresultreward\":{\"rank\":2,\"get_prestige\":30,\"reward\":" + reward + "}"),
           self<BestUserPanel>()}},
         nullptr},
        {"union bracket",
         [bracketOf] { return bracketOf(new MatchPanel()); },
         {{KvCommand::BestUnionDoBetUnion, "best_union/doBetUnion",
           ok("\"Best_Union|doBetUnion\":{\"is_ok\":1}"), self<MatchPanel>()}},
         nullptr},
        {"player bracket",
         [bracketOf] { return bracketOf(new BSMatchPanel()); },
         {{KvCommand::BestUserDoBetUser, "best_user/doBetUser", ok("\"Best_User|doBetUser\":{\"is_ok\":1}"),
           self<MatchPanel>()}},
         nullptr},
        {"union fight list",
         [] {
             // The fight lists need arguments for init, so they cannot use openPanel.
             auto* panel = new FightPanel();
             return showPanel(panel, panel->init("1|2", 0));
         },
         {{KvCommand::BestUnionMatchResult, "best_union/matchResult",
           ok("\"best_union|matchresult\":{\"match\":[[601,\"U1\"],[602,\"U2\"]],\"war_info\":[{\"uid\":1,"
              "\"u_name\":\"A\",\"a_uid\":2,\"a_u_name\":\"B\",\"result\":1,\"num\":1},{\"uid\":2,\"u_name\":"
              "\"B\",\"a_uid\":1,\"a_u_name\":\"A\",\"result\":0,\"num\":2}]}"),
           self<FightPanel>()}},
         nullptr},
        {"player fight list",
         [] {
             auto* panel = new BSFightPanel();
             return showPanel(panel, panel->init("1|2", 0));
         },
         {{KvCommand::BestUserMatchResult, "best_user/matchResult",
           ok("\"best_user|matchresult\":{\"match\":[[1,\"A\"],[2,\"B\"]],\"war_info\":[{\"uid\":1,\"name\":"
              "\"A\",\"a_uid\":2,\"a_name\":\"B\",\"result\":1,\"num\":1}]}"),
           self<FightPanel>()}},
         nullptr},
        {"union support ranking",
         openPanel<BetRankPanel>,
         {{KvCommand::BestUnionGetBetRank, "best_union/getBetRank",
           ok("\"Best_Union|getBetRank\":{\"rank_info\":[{\"union_id\":31,\"name\":\"Red Cliff\",\"num\":5},"
              "{\"union_id\":32,\"name\":\"Blue Sea\",\"num\":2}]}"),
           self<BetRankPanel>()}},
         tapAnywhere},
        {"player support ranking",
         openPanel<BSBetRankPanel>,
         {{KvCommand::BestUserGetBetRank, "best_user/getBetRank",
           ok("\"Best_User|getBetRank\":{\"rank_info\":[{\"uid\":7,\"name\":\"Wei\",\"num\":5}]}"),
           self<BetRankPanel>()}},
         tapAnywhere},
        {"own union results",
         openPanel<SelfMatchPanel>,
         {{KvCommand::BestUnionGetSelfUnionMatchResult, "best_union/getSelfUnionMatchResult",
           ok("\"Best_Union|getSelfUnionMatchResult\":{\"status\":1,\"info\":[{\"union_id\":31,\"union_"
              "name\":"
              "\"Red Cliff\",\"a_union_id\":32,\"a_union_name\":\"Blue Sea\",\"result\":1,\"rank\":32},"
              "{\"union_id\":31,\"union_name\":\"Red Cliff\",\"a_union_id\":0,\"a_union_name\":\"\","
              "\"result\":0,\"rank\":65}]}"),
           self<SelfMatchPanel>()},
          {KvCommand::UnionGetSelfUnionInfo, "union/getSelfUnionInfo",
           ok("\"union|getselfunioninfo\":{\"union_info\":" + unionObject(31, "Red Cliff") + "}"), model}},
         tapAnywhere},
        {"own player results",
         openPanel<BSSelfMatchPanel>,
         {{KvCommand::BestUserGetSelfMatchResult, "best_user/getSelfMatchResult",
           ok("\"Best_User|getSelfMatchResult\":{\"status\":1,\"info\":[{\"uid\":1,\"name\":\"A\",\"a_uid\":"
              "2,"
              "\"a_name\":\"B\",\"result\":1,\"rank\":2,\"num\":1},{\"uid\":1,\"name\":\"A\",\"a_uid\":2,"
              "\"a_name\":\"B\",\"result\":1,\"rank\":2,\"num\":2}]}"),
           self<SelfMatchPanel>()}},
         tapAnywhere},
    };
    for (const Window& window : windows)
        run(window);
}

// The friends window (its replies reach it through the friends model), the arena and the rankings.
TEST_F(HostileRepliesTest, FriendsArenaAndRankingWindowsSurviveHostileReplies) {
    // The three relation lists have the same form and differ in two names only:
    // players("relation|getblack", "black") gives a member relation|getblack whose "black" array
    // holds Zhao and Qian.
    auto players = [](const char* member, const char* key) {
        return ok(
            "\"" + std::string(member) + "\":{\"" + key +
            "\":[{\"name\":\"Zhao\",\"officer\":3,\"uid\":11,\"v_id\":110},{\"name\":\"Qian\",\"officer\":"
            "18,\"uid\":12,\"v_id\":120}]}");
    };
    FriendInfo* looked = FriendInfo::create();
    // create does not leave a reference with the caller, and the runs below step through many
    // frames. This one keeps the object alive for the card target, which captures the bare
    // pointer; it is given back at the end of the test. Uid 11 and the name Zhao are those of the
    // first player in the lists.
    looked->retain();
    looked->uid = 11;
    looked->name = "Zhao";
    // The window asks before each request; the reply then reaches whoever asked.
    auto through = [](std::function<CallbackFriendDelegate*(KvFriendPanel*)> asker) -> Target {
        // The reply is handled by the friends model, which passes the outcome on to its listener.
        // The listener is set before every delivery because the previous variant may have closed
        // the window, and the model would then still hold the old one.
        return [asker](eng::Node* window) -> KvHttpPost1Delegate* {
            auto* panel = dynamic_cast<KvFriendPanel*>(window);
            if (!panel) return nullptr;
            FriendInfoList::instance()->listener = asker(panel);
            return FriendInfoList::instance();
        };
    };
    const Target toPanel = through([](KvFriendPanel* panel) { return panel; });
    // Deleting a friend is asked for by the tab, so its answer goes there; while the panel has no
    // tab, the panel itself listens.
    const Target toTab = through([](KvFriendPanel* panel) -> CallbackFriendDelegate* {
        if (KvFriendTab* tab = panel->getFriendTab()) return tab;
        return panel;
    });
    const Target card = [looked](eng::Node* window) -> KvHttpPost1Delegate* {
        auto* panel = dynamic_cast<KvFriendPanel*>(window);
        if (!panel) return nullptr;
        // Unlike in through, no listener is set by hand: the panel is told of the tip just as its
        // tab would tell it, and what it sets up itself is what the reply meets.
        panel->onFriendTabTip(looked);
        return FriendInfoList::instance();
    };
    auto tab = [](int index) -> Target {
        return [index](eng::Node* window) -> KvHttpPost1Delegate* {
            auto* panel = dynamic_cast<RankPanel*>(window);
            if (!panel) return nullptr;
            // The tab has to be chosen before the shown node is read, or the reply would go to the
            // page of another ranking. The node is cast across to the delegate type, giving null
            // if that page does not handle replies.
            panel->setTar(panel->getTab(index));
            return dynamic_cast<KvHttpPost1Delegate*>(panel->getShownNode());
        };
    };
    // The entry is put in twice, so even the well-formed list holds two rows with the same id and
    // rank. For the first ranking this gives
    // "village_rank":[E,E],"page_num":4,"user_village_rank":7. Inside this lambda the parameter
    // self hides the template of that name.
    auto rankPage = [](const char* member, const char* list, const char* self, const std::string& entry) {
        return ok("\"" + std::string(member) + "\":{\"" + list + "\":[" + entry + "," + entry +
                  "],\"page_num\":4,\"" + self + "\":7}");
    };
    // Static because panels keep a bare pointer to it as their delegate; it is still there if one
    // of them goes only after the test body has ended.
    static ArenaOwner arena;
    const std::vector<Window> windows = {
        {"friends",
         [] {
             auto* panel = new KvFriendPanel();
             return showPanel(panel, panel->init());
         },
         {{KvCommand::RelationGetFriend, "relation/getFriend", players("relation|getfriend", "friend"),
           toPanel},
          {KvCommand::RelationGetOFriend, "relation/getOFriend", players("relation|getofriend", "o_f"),
           toPanel},
          {KvCommand::RelationGetBlack, "relation/getBlack", players("relation|getblack", "black"), toPanel},
          {KvCommand::RelationGetFriendInfo, "relation/getFriendInfo",
           ok("\"relation|getfriendinfo\":{\"union_name\":\"Wu\",\"country\":1,\"boom\":40,\"top_num\":3,"
              "\"prestige\":10,\"war_sorce\":5,\"ranking\":3,\"last_stage\":102,\"name\":\"Zhao Yun\","
              "\"officer\":5,\"v_id\":7}"),
           card},
          {KvCommand::RelationDelFriend, "relation/delFriend", ok("\"relation|delfriend\":{\"is_ok\":1}"),
           toTab},
          {KvCommand::RelationAddFriend, "relation/addFriend", ok("\"relation|addfriend\":{\"is_ok\":1}"),
           toPanel}},
         nullptr},
        {"add friend",
         openPanel<KvAddFriendPanel>,
         {{KvCommand::RelationAddFriend, "relation/addFriend", ok("\"relation|addfriend\":{\"is_ok\":1}"),
           [](eng::Node* window) -> KvHttpPost1Delegate* {
               // The same command as in the friends window, but here the add-friend window is the
               // one that hears the outcome. A window that is null or of another type leaves the
               // model without a listener.
               FriendInfoList::instance()->listener = dynamic_cast<KvAddFriendPanel*>(window);
               return FriendInfoList::instance();
           }}},
         nullptr},
        {"arena",
         [] {
             auto* panel = new SportsPanel();
             eng::Node* window = showPanel(panel, panel->init());
             // The arena's back button reports to this delegate, and ArenaOwner then takes the
             // panel out of the scene. The row's way out depends on both this line and the next,
             // on every opening.
             panel->m_delegate = &arena;
             arena.panel = window;
             return window;
         },
         {{KvCommand::SportsGetSportsInfo, "sports/getSportsInfo",
           ok("\"sports|getsportsinfo\":{\"ranking\":5,\"win_num\":3,\"log\":[{\"type\":1,\"uid\":7,\"name\":"
              "\"Wei\",\"result\":1,\"time\":1699990000,\"report\":\"r1\",\"atk_ranking\":12,"
              "\"dfd_ranking\":9}],\"list\":[{\"ranking\":1,\"uid\":7,\"name\":\"Wei\",\"officer\":3},{"
              "\"ranking\":9,\"uid\":8,\"name\":\"Shu\",\"officer\":18}],\"top\":[{\"ranking\":1,\"uid\":7,"
              "\"name\":\"Wei\",\"officer\":3}]}"),
           self<SportsPanel>()},
          {KvCommand::SportsDoGetDayRank, "sports/doGetDayRank",
           ok("\"sports|dogetdayrank\":{\"reward\":[[1,5001,100],[3,4003,2]],\"get_prestige\":20}"),
           self<SportsPanel>()}},
         [](eng::Node* window) { tapOn(static_cast<SportsPanel*>(window)->getBackButton()); }},
        {"rankings",
         [] {
             auto* panel = new RankPanel();
             return showPanel(panel, panel->init());
         },
         {{KvCommand::RankGetVRank, "rank/getVRank",
           rankPage("rank|getvrank", "village_rank", "user_village_rank",
                    "{\"rank\":1,\"v_id\":4,\"name\":\"N1\",\"lv\":2,\"boom\":900}"),
           tab(0)},
          {KvCommand::RankGetCRank, "rank/getCRank",
           rankPage("rank|getcrank", "corps_rank", "user_corps_rank",
                    "{\"uid\":4,\"war_score\":80,\"name\":\"N1\",\"rank\":2}"),
           tab(1)},
          {KvCommand::RankGetURank, "rank/getURank",
           rankPage("rank|geturank", "union_rank", "user_union_rank",
                    "{\"rank\":3,\"union_id\":31,\"name\":\"Red\",\"lv\":3,\"vip_lv\":1,\"member_num\":7,"
                    "\"honor\":40}"),
           tab(2)},
          {KvCommand::RankGetPRank, "rank/getPRank",
           rankPage("rank|getprank", "prestige_rank", "user_prestige_rank",
                    "{\"rank\":4,\"prestige\":90,\"uid\":4,\"name\":\"N1\"}"),
           tab(3)}},
         nullptr},
    };
    for (const Window& window : windows)
        run(window);
    // Only after the last run, since the card target uses the object up to then.
    looked->release();
}

} // namespace
