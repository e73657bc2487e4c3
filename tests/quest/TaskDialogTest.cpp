// The main quest dialog: where it sends the player for a target (the table by scene, the target
// kept across a scene change and gone to on arrival, the stage jump limited to the player's
// progress) and the claim's replies.
#include "quest/MainTaskPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/net/KvCommand.h"
#include "frame/net/PostInfo.h"
#include "model/Errand.h"
#include "model/MainErrandModel.h"
#include "model/UserData.h"
#include "quest/QuestSeams.h"
#include "quest/TaskDialog.h"
#include "ui/KvDialog.h"

#include "engine/AutoreleasePool.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

using Place = TaskDialog::Place;
using Go = TaskDialog::Go;
using K = Go::Kind;

// Runs a quest window in a bare scene under the stepped test clock and checks where its targets
// lead and how it takes claim replies. SetUp swaps two outside parts: the checks that tell the
// scene now read the member place, and the moves write their key and numbers into moved instead of
// changing scenes. A test therefore sets place, opens a window, calls goCurrent and compares the
// recorded strings. Replies are handed straight to the window without the network, and the table,
// stage and text functions are also called directly.
class TaskDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        Errand::instance()->clearData();
        // Both checks read place at the moment they are asked, so a test can move the player after
        // SetUp. They capture the fixture, which is why TearDown must clear them before it is
        // gone.
        Errand::checks().install(Errand::kHomeRuns, [this] { return place == Place::Home; });
        Errand::checks().install(Errand::kCampaignRuns, [this] { return place == Place::Campaign; });
        for (const char* key : {TaskDialog::kGoto, TaskDialog::kHomeGoto, TaskDialog::kLeaveHome,
                                TaskDialog::kLeaveCampaign, TaskDialog::kWarStage})
            TaskDialog::moves().install(key, [this, key](const std::vector<int>& args) {
                // A move is recorded as its key followed by its numbers, separated by spaces: the
                // skill target 16 comes out as "goto 16", and a move without numbers is the bare
                // key, as in "leave home".
                std::string seen = key;
                for (int n : args)
                    seen += " " + std::to_string(n);
                moved.push_back(seen);
            });
    }
    // The windows are released while the engine is still up, and the seams are put back before the
    // fixture dies, because the recorders and checks hold a pointer to it.
    void TearDown() override {
        for (MainTaskPanel* panel : held)
            panel->release();
        Errand::instance()->clearData();
        Errand::checks().clear();
        UserData::instance()->clearData();
        installQuestSeams();
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
    }
    // Shows a window and steps half a second, so tests start from one that has had time to appear.
    // The caller gets a borrowed pointer that stays valid until TearDown, even after the window
    // has closed itself.
    MainTaskPanel* open() {
        MainTaskPanel* panel = MainTaskPanel::create();
        panel->showInScene(true);
        eng::TestKit::advance(0.5f);
        // Kept past its closing, which frees it otherwise.
        panel->retain();
        // Each entry stands for one extra reference that TearDown gives back; a panel retained but
        // not listed here would leak.
        held.push_back(panel);
        return panel;
    }

    eng::Scene* scene = nullptr;
    // With Elsewhere both checks answer false, so the player is in neither the home city nor the
    // campaign.
    Place place = Place::Elsewhere;
    std::vector<std::string> moved;
    std::vector<MainTaskPanel*> held;
};

// Asks the table directly, without a window. The second argument is 4 throughout and shows up only
// in target 1's home move (3, 4); the other home moves end in a fixed 0.
TEST_F(TaskDialogTest, TheTableByTargetAndScene) {
    struct Row {
        int t;
        Go home, campaign, elsewhere;
    };
    // RememberLeave means the present scene has to be left first and the target kept; a default Go
    // means there is nowhere to go.
    const Go leave{K::RememberLeave}, nothing{};
    // Each row gives the answers for home, campaign and elsewhere in that order. Targets 3 and 7
    // mirror each other: 3 does nothing at home and leaves the campaign, 7 leaves home and does
    // nothing in the campaign.
    const Row rows[] = {
        {1, {K::HomeGoto, 3, 4}, {K::RememberGoto, 1}, {K::RememberGoto, 1}},
        {3, nothing, leave, {K::Goto, 1}},
        {7, leave, nothing, {K::WarStage}},
        {9, leave, {K::Goto, 20}, {K::Goto, 20}},
        {43, leave, {K::Goto, 21}, {K::Goto, 21}},
        {33, leave, {K::Goto, 19}, {K::Goto, 19}},
        {20, leave, leave, {K::Goto, 12}},
        {21, leave, leave, {K::Goto, 13}},
        {22, leave, leave, {K::Goto, 14}},
        {45, leave, leave, {K::Goto, 11}},
        {16, leave, {K::Goto, 16}, {K::Goto, 16}},
        {19, {K::HomeGoto, 2, 0}, {K::RememberGoto, 1}, {K::RememberGoto, 1}},
        {26, {K::HomeGoto, 1, 0}, {K::RememberGoto, 1}, {K::RememberGoto, 1}},
        {25, leave, {K::Goto, 7}, {K::Goto, 7}},
        {29, leave, {K::Goto, 6}, {K::Goto, 6}},
        {30, leave, {K::Goto, 8}, {K::Goto, 8}},
        {31, leave, {K::Goto, 9}, {K::Goto, 9}},
        {42, leave, {K::Goto, 5}, {K::Goto, 5}},
        {36, leave, {K::Goto, 3}, {K::Goto, 3}},
        {38, leave, {K::Goto, 17}, {K::Goto, 17}},
        {39, leave, {K::Goto, 15}, {K::Goto, 15}},
        {41, leave, leave, {K::Goto, 18}},
        {99, nothing, {K::Goto, 1}, {K::Goto, 1}},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(TaskDialog::goFor(r.t, 4, Place::Home) == r.home) << r.t;
        EXPECT_TRUE(TaskDialog::goFor(r.t, 4, Place::Campaign) == r.campaign) << r.t;
        EXPECT_TRUE(TaskDialog::goFor(r.t, 4, Place::Elsewhere) == r.elsewhere) << r.t;
    }
}

TEST_F(TaskDialogTest, ASkillTargetLeavesTheHomeCityAndOpensTheSkillsInTheHub) {
    place = Place::Home;
    MainTaskPanel* first = open();
    first->goCurrent({16, 0, 3});
    EXPECT_EQ(moved, (std::vector<std::string>{"leave home"}));
    EXPECT_TRUE(first->isGo());
    // The whole target is kept, not just its type, so the numbers after 16 survive the scene
    // change.
    EXPECT_EQ(first->getGoList(), (std::vector<int>{16, 0, 3}));
    EXPECT_EQ(first->getParent(), nullptr);

    place = Place::Elsewhere;
    MainTaskPanel* again = open();
    again->goCurrent({16, 0, 3});
    // The same target outside both scenes goes straight to its window, and nothing is left to
    // remember.
    EXPECT_EQ(moved, (std::vector<std::string>{"leave home", "goto 16"}));
    EXPECT_FALSE(again->isGo());
}

TEST_F(TaskDialogTest, NothingToDoOnlyClosesAndAnEmptyTargetIsHarmless) {
    place = Place::Home;
    MainTaskPanel* panel = open();
    // Target 99 at home is the table's empty answer, so neither a move nor a remembered target may
    // result.
    panel->goCurrent({99, 1, 1});
    EXPECT_TRUE(moved.empty());
    EXPECT_FALSE(panel->isGo());
    MainTaskPanel* other = open();
    other->goCurrent({});
    EXPECT_TRUE(moved.empty());
}

TEST_F(TaskDialogTest, AStageTargetOpensNoFurtherThanThePlayerReached) {
    // The player's progress is fixed at 101, and the stage asked for below, 103, lies beyond it.
    UserData::instance()->setCheckPoint(101);
    std::vector<int> reached = {UserData::instance()->getCurChapterId(),
                                UserData::instance()->getCurStageId(),
                                UserData::instance()->getCurChapterDif()};
    // A reached stage of 0 would make the comparisons below pass without showing any limit.
    ASSERT_GT(reached[1], 0);
    // The result holds chapter, stage and difficulty in that order, the same order as reached.
    std::vector<int> far = TaskDialog::clampedStage(103);
    EXPECT_LE(far[0], reached[0]);
    EXPECT_EQ(far[1], reached[1]);
    EXPECT_LE(far[2], reached[2]);
    MainTaskPanel* panel = open();
    // From elsewhere target 7 becomes the war stage move. Its second number, 103, is the stage
    // that gets limited, so the move must carry the clamped triple.
    panel->goCurrent({7, 103, 1});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], "war stage " + std::to_string(far[0]) + " " + std::to_string(far[1]) + " " +
                            std::to_string(far[2]));
    // A stage the list does not know still opens the reached one.
    EXPECT_EQ(TaskDialog::clampedStage(404)[1], reached[1]);
}

// Builds an answer as the request channel would deliver it; the command id tells the window which
// request it belongs to.
PostInfo reply(int cmd, int status, const std::string& body) {
    PostInfo info;
    info.cmdId = cmd;
    info.status = status;
    info.reply = body;
    return info;
}

TEST_F(TaskDialogTest, AnAcceptedClaimAnnouncesTheRewardsAndFinishesTheQuest) {
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(
        "{\"Errand|upCurErrandInfo\":{\"info\":[{\"id\":12,\"e_id\":2,\"e_type\":1,\"status\":0,"
        "\"completion_status\":[[1,1]]}],\"del\":[]}}"));
    // Without quest 2 loaded there would be no rewards to check, so the test stops here.
    ASSERT_EQ(MainErrandModel::instance()->getQuestId(), 2);
    UserData::instance()->setPrestige(100);
    MainTaskPanel* panel = open();
    const int claim = static_cast<int>(KvCommand::ErrandEndCurErrand);
    // Counted before any reply: neither a refusal nor an accepted claim may open a box.
    const std::size_t boxes = KvDialog::s_allDialogs.size();

    // The quest request's answer first: the panel stays on the channel for the claim behind it.
    PostInfo first = reply(static_cast<int>(KvCommand::ErrandGetCurErrand), PostInfo::Success, "{}");
    panel->onHttpPostBack(&first);
    // Refused, or without "is_ok": nothing changes.
    for (const char* body : {"{\"errand|endcurerrand\":{\"is_ok\":0}}", "{\"errand|endcurerrand\":{}}"}) {
        PostInfo refused = reply(claim, PostInfo::Success, body);
        panel->onHttpPostBack(&refused);
    }
    EXPECT_EQ(UserData::instance()->getPrestige(), 100);
    EXPECT_FALSE(MainErrandModel::instance()->getStatus());
    EXPECT_NE(panel->getParent(), nullptr);

    PostInfo accepted = reply(claim, PostInfo::Success, "{\"errand|endcurerrand\":{\"is_ok\":1}}");
    panel->onHttpPostBack(&accepted);
    // Prestige 30 is added; the type-12 item is neither counted nor named.
    EXPECT_EQ(UserData::instance()->getPrestige(), 130);
    EXPECT_TRUE(MainErrandModel::instance()->getStatus());
    const std::string& text = panel->getClaimText();
    EXPECT_NE(text.find("800"), std::string::npos);
    EXPECT_NE(text.find("30"), std::string::npos);
    // Rewards are joined by commas, so two commas mean three rewards were named.
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 2);
    EXPECT_EQ(KvDialog::s_allDialogs.size(), boxes);
}

// Each broken reply adds one box and none is closed, so the count climbs by one each time. A reply
// lacking the claim's member altogether counts as broken, whereas an empty member is a plain
// refusal without a box.
TEST_F(TaskDialogTest, BrokenClaimRepliesShowABoxAndChangeNothing) {
    MainTaskPanel* panel = open();
    const int claim = static_cast<int>(KvCommand::ErrandEndCurErrand);
    const std::size_t boxes = KvDialog::s_allDialogs.size();
    PostInfo missing = reply(claim, PostInfo::Success, "{\"state\":1}");
    panel->onHttpPostBack(&missing);
    EXPECT_EQ(KvDialog::s_allDialogs.size(), boxes + 1);
    PostInfo junk = reply(claim, PostInfo::Success, "not json");
    panel->onHttpPostBack(&junk);
    EXPECT_EQ(KvDialog::s_allDialogs.size(), boxes + 2);
    PostInfo error = reply(claim, PostInfo::ServerError, "busy");
    panel->onHttpPostBack(&error);
    EXPECT_EQ(KvDialog::s_allDialogs.size(), boxes + 3);
    EXPECT_FALSE(MainErrandModel::instance()->getStatus());
    EXPECT_NE(panel->getParent(), nullptr);
}

} // namespace

// The quest folder's own moves: leaving the campaign goes through the controller's call, which the
// campaign's seams fill.
TEST_F(TaskDialogTest, LeavingTheCampaignGoesThroughTheControllersCall) {
    // Replaces SetUp's recorders with the quest folder's real moves, so nothing lands in moved
    // here.
    installQuestSeams();
    int left = 0;
    Errand::calls().install(Errand::kLeaveCampaign, [&left](bool) { ++left; });
    place = Place::Campaign;
    MainTaskPanel* panel = open();
    panel->goCurrent({10, 1, 1});
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(panel->isGo());
    EXPECT_EQ(panel->getGoList(), (std::vector<int>{10, 1, 1}));
    // The call holds a reference to the local left and TearDown does not clear the calls, so it
    // has to go before the test returns.
    Errand::calls().clear();
}

// The dialog's texts: the title by the quest's type, the description without its mark-up, one line
// per target (one the server reported no progress for is open) and the rewards without types 12, 14.
TEST_F(TaskDialogTest, TextsOfAQuestWithAShortCompletionList) {
    TaskItemModel model;
    model.info.type = 2;
    model.info.name = "n";
    model.info.desc = "<![CDATA[a<br/>b<br>c]]>";
    model.info.target_text = "1:1001:2|7:101:1";
    model.info.reward_text = "12:0:5|14:0:1|1:5001:300";
    // Only the first of the two targets has progress, 2 of the 2 it needs, which prints as [2/2].
    // The second has no entry, counts as open and turns allDone false.
    model.completion = {{true, 2}};
    bool allDone = true;
    const std::string lines = TaskDialog::targetLines(model, allDone);
    EXPECT_FALSE(allDone);
    // Two lines have one break between them; none follows the last.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
    EXPECT_NE(lines.find("[2/2]"), std::string::npos);
    EXPECT_EQ(TaskDialog::titleOf(model.info), "官职任务：n");
    model.info.type = 1;
    EXPECT_EQ(TaskDialog::titleOf(model.info), "主线任务：n");
    model.info.type = 7;
    EXPECT_EQ(TaskDialog::titleOf(model.info), "n");
    EXPECT_EQ(TaskDialog::descriptionOf(model.info), "abc");
    EXPECT_EQ(TaskDialog::rewardText(model.info).find(','), std::string::npos) << "one reward left";
    model.info.target_text = "";
    // allDone comes in false from the call above and leaves true, so the function sets the flag
    // itself rather than only lowering it.
    EXPECT_EQ(TaskDialog::targetLines(model, allDone), "");
    EXPECT_TRUE(allDone) << "nothing to do";
}
