// The pre-battle story: lines advance on touches, a missing picture falls back to the default
// portrait, the speaker's side and the long-line placement, and the close after the last line.
#include "battle/KvTellPanel.h"
#include "battle/KvLarkLayer.h"
#include "battle/KvTellDelegate.h"

#include "ReplayFixture.h"
#include "engine/LabelTTF.h"
#include "ui/KvSprite.h"

namespace Korvane {
namespace {

// Checks the story panel in two settings: alone, with hand-made lines and direct calls to
// ShowTell, and inside a fight node, where it holds back the rounds. In both, a touch followed by
// a frame moves the story one line on, and the touch after the last line closes it. The campaign
// test gets its report from a local server first, since the replay is built from the shared report
// info, and it must undo its changes to the shared user and connection state.
class CloseCounter : public KvTellDelegate {
public:
    void onCloseTell() override { ++closes; }
    int closes = 0;
};

// Adds nothing to the replay fixture; it gives these tests its scene, fight node, recording
// delegate and play helpers under their own suite name.
class KvTellPanelTest : public ReplayTest::ReplayFixture {};

// The side comes from pos: 1 puts the portrait at x 35 with the name background unflipped, 0 puts
// it at x 425 with the background flipped.
KvTellRes line(const char* talker, const char* pic, const std::string& content, std::uint8_t pos) {
    KvTellRes res;
    res.talker = talker;
    res.pic = pic;
    res.content = content;
    res.pos = pos;
    return res;
}

TEST_F(KvTellPanelTest, LinesAdvanceOnTouchesAndTheLastCloses) {
    // Forty characters against the eight of "Forward!" bring out both placements of the content
    // label: y 67 for the short line, y 80 for the long one.
    const std::string longLine(40, 'x');
    KvTellPanel* panel = KvTellPanel::create(
        {line("Liu", "npc_nobody.png", "Forward!", 1), line("Guan", "g_1_head.png", longLine, 0)});
    ASSERT_NE(panel, nullptr);
    CloseCounter counter;
    panel->m_delegate = &counter;
    scene->addChild(panel);
    // Being added to the scene does not show the panel; the first ShowTell does.
    EXPECT_FALSE(panel->isVisible());

    panel->ShowTell(0);
    KvLarkLayer* box = panel->getLark();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(box->getPortraitName(), KvLarkLayer::kDefaultPortrait);
    EXPECT_EQ(box->getNameLabel()->getString(), "Liu");
    EXPECT_EQ(box->getPortrait()->getPosition(), eng::Point(35, 100));
    EXPECT_FALSE(box->getNameBackground()->isFlipX());
    EXPECT_FLOAT_EQ(box->getContentLabel()->getPosition().y, 67);
    // Frames without a touch change nothing.
    panel->ShowTell(0);
    panel->ShowTell(0);
    EXPECT_EQ(box->getNameLabel()->getString(), "Liu");

    panel->onTouchUp(panel, nullptr);
    panel->ShowTell(0);
    EXPECT_EQ(box->getNameLabel()->getString(), "Guan");
    EXPECT_EQ(box->getPortraitName(), "g_1_head.png");
    EXPECT_EQ(box->getPortrait()->getPosition(), eng::Point(425, 100));
    EXPECT_TRUE(box->getNameBackground()->isFlipX());
    EXPECT_FLOAT_EQ(box->getContentLabel()->getPosition().y, 80);
    EXPECT_FLOAT_EQ(box->getContentLabel()->getPosition().x, 80);
    EXPECT_EQ(counter.closes, 0);

    panel->onTouchUp(panel, nullptr);
    panel->ShowTell(0);
    EXPECT_EQ(counter.closes, 1);
    EXPECT_TRUE(panel->getLines().empty());
    // A further frame after the close must not notify the delegate again, so the count stays at 1.
    panel->ShowTell(0);
    EXPECT_EQ(counter.closes, 1);
}

TEST_F(KvTellPanelTest, ReplayOutsideTheCampaignHasNoStory) {
    // The report has a playable round, and build() is called without a stage number, so the absent
    // story is not due to an empty replay.
    loadDuel({ReplayTest::roundText({}, {ReplayTest::walk(101, {{8, 12}, {8, 14}})})});
    build();
    ASSERT_EQ(node->getTellPanel(), nullptr) << "a replay outside the campaign has no story";
}

} // namespace
} // namespace Korvane

#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvHttpPost1.h"
#include "model/KvReportInfoDelegate.h"

#include "BattleTestKit.h"
#include "DemoBattle.h"

namespace Korvane {
namespace {

// Counts the replies so the test can wait for the report before it builds the replay.
class CampaignBack : public KvReportInfoDelegate {
public:
    void campaignBack() override { ++calls; }
    int calls = 0;
};

TEST_F(KvTellPanelTest, CampaignStoryHoldsTheFirstRoundAndIsToldOnce) {
    devserver::GameServer server;
    ASSERT_TRUE(server.start());
    // The request goes to whatever host is set here, so this has to precede the campaign call.
    SetFile::instance()->domin = server.host();
    UserData* user = UserData::instance();
    user->setUid(7);
    user->setSessId("s1");
    user->setVerify("vf7");
    server.reply("war/campaign", devserver::GameReply::json(
                                     "{\"state\":\"1\",\"war|campaign\":" +
                                     devserver::DemoBattle::report("Liu", "Turbans", true, 101) + "}"));
    CampaignBack back;
    KvReportInfo::s_ReportInfo.campaign(&back, 1, 101);
    ASSERT_TRUE(BattleTestKit::runUntil([&back] { return back.calls == 1; }));
    // The report info is static and the delegate is a local of this test, so the link is cut as
    // soon as the reply is in.
    KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    user->setCheckPoint(101);
    // Precondition: the story is told only while the stored point is below the stage. A point of
    // 101 or more left for user 7 would make the test meaningless.
    ASSERT_LT(SetFile::instance()->gettellpoint(user->getZoneId(), 7), 101);

    play(101);
    KvTellPanel* story = node->getTellPanel();
    ASSERT_NE(story, nullptr);
    // The point rises to 101 as soon as the story is created, before any line is touched.
    EXPECT_EQ(SetFile::instance()->gettellpoint(user->getZoneId(), 7), 101);
    eng::TestKit::advance(2.0f);
    EXPECT_TRUE(story->isVisible());
    EXPECT_EQ(node->getSteps().size(), 3u) << "no round is served while the story is open";
    // Taken before the loop because closing empties the list. Three lines need three touches, each
    // followed by one frame, and after the third the node no longer has a story.
    const std::size_t lines = story->getLines().size();
    ASSERT_EQ(lines, 3u);
    for (std::size_t i = 0; i < lines; ++i) {
        story->onTouchUp(story, nullptr);
        eng::TestKit::step();
    }
    EXPECT_EQ(node->getTellPanel(), nullptr);
    runToEnd();
    EXPECT_EQ(delegate.over, 1);

    // Told once: the next fight of the stage goes straight to its rounds.
    node->removeFromParent();
    node->release();
    // The old node is detached, released and forgotten, so the second build starts a new one from
    // the same report and meets the stored point 101.
    node = nullptr;
    build(101);
    EXPECT_EQ(node->getTellPanel(), nullptr);

    // Lets the command channel settle before the server stops, then waits until no transfer is
    // running, so no request reaches into the next test.
    BattleTestKit::runUntil(BattleTestKit::channelIdle);
    server.stop();
    BattleTestKit::runUntil([] { return KvHttpConnection::runningTransfers() == 0; });
    // The user data is a singleton; clearing it keeps this login and checkpoint out of later
    // tests.
    user->clearData();
}

} // namespace
} // namespace Korvane
