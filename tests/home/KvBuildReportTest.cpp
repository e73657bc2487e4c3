// The batch window against the demo world: requests one at a time, 0.2 s after each reply, lines in
// batch order, broken and refused replies, the close button only at the end, the overlay only hidden
// by the last request, and a lost session that stops the batch on the road back to the login.
#include "BuildPanelFixture.h"

#include "frame/net/KvHttpPost1.h"
#include "home/KvFirstScene.h"
#include "model/KvBuildRes.h"
#include "model/UserData.h"
#include "ui/KvColorLabel.h"
#include "ui/KvTableView.h"

#include "engine/Clock.h"

namespace Korvane {

namespace {

// Plain substring search: the parameter may stand anywhere in the body, and nothing marks where
// its value ends.
bool bodyHas(const devserver::GameRequest& r, const std::string& part) {
    return r.body.find(part) != std::string::npos;
}

} // namespace

class KvBuildReportTest : public BuildPanelFixture {
protected:
    // Creates the batch and puts its window into the scene, where the requests start after the
    // first wait. Returns null if the window could not be made. A test that feeds replies by hand
    // calls create() instead.
    KvBuildReport* open(const std::vector<KvBuild*>& nodes, bool collect) {
        KvBuildReport* report = KvBuildReport::create(nodes, collect);
        if (report) report->showInScene(true);
        return report;
    }
};

// A step is a sixtieth of a second, so 0.2 s is 12 steps: the checks stand at 11 and 13 steps, or
// at 10 and 13 after a reply, to stay clear of the frame in which the timer fires.
TEST_F(KvBuildReportTest, ThreeCollectionsRunInOrderEachAFifthOfASecondAfterTheReplyBefore) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuild* a = nodeOf(layer, 2);
    KvBuild* b = nodeOf(layer, 3);
    KvBuild* c = nodeOf(layer, 4);
    ASSERT_TRUE(a && b && c);
    // The two buildings whose collection succeeds get different amounts, so a line that took its
    // amount from the wrong building would be noticed. The one between them is refused.
    a->getBuildId()->produced = 30;
    c->getBuildId()->produced = 50;
    world.game().reply("process/getBuildOut", collected());
    world.game().reply("process/getBuildOut", devserver::GameReply::stateError("report_msg_153", {"铜钱"}));
    world.game().reply("process/getBuildOut", collected());

    KvBuildReport* report = open({a, b, c}, true);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getTitle()->getString(), homeText("home_2"));
    EXPECT_FALSE(report->getCloseButton()->isEnable());
    EXPECT_EQ(report->getTotal(), 3);
    eng::TestKit::step(11);
    EXPECT_EQ(report->getSentCount(), 0) << "the first request waits 0.2 s";
    eng::TestKit::step(2);
    EXPECT_EQ(report->getSentCount(), 1);
    for (std::size_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(runUntil([&] { return report->getLines().size() == n; })) << n;
        // No request follows the third reply, so the checks on the next one do not apply.
        if (n == 3) break;
        EXPECT_EQ(report->getSentCount(), static_cast<int>(n)) << "one request at a time";
        eng::TestKit::step(10);
        EXPECT_EQ(report->getSentCount(), static_cast<int>(n)) << "the next waits 0.2 s after the reply";
        eng::TestKit::step(3);
        EXPECT_EQ(report->getSentCount(), static_cast<int>(n) + 1);
        EXPECT_FALSE(report->getCloseButton()->isEnable());
    }
    const auto sent = requestsTo("process/getBuildOut");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(bodyHas(sent[0], "id=2"));
    EXPECT_TRUE(bodyHas(sent[1], "id=3"));
    EXPECT_TRUE(bodyHas(sent[2], "id=4"));

    const auto& lines = report->getLines();
    EXPECT_TRUE(lines[0].success);
    // The 30 put into produced above; the refused building in between does not shift the amounts.
    EXPECT_EQ(lines[0].amount, 30);
    EXPECT_EQ(lines[0].cmd, 6);
    EXPECT_FALSE(lines[1].success);
    EXPECT_NE(lines[1].message.find("铜钱"), std::string::npos)
        << "the server's message: " << lines[1].message;
    EXPECT_TRUE(lines[2].success);
    EXPECT_EQ(lines[2].amount, 50);
    EXPECT_EQ(lines[0].name, a->getBuildId()->res->name);

    // The rows' texts: name, then "collected" and the amount, or "failed" and the message.
    auto* row = dynamic_cast<KvBuildReport::ScrollItem*>(report->tableViewGetRow(nullptr, nullptr, 0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getLabel()->runAt(0)->getString(), lines[0].name);
    EXPECT_EQ(row->getLabel()->runAt(1)->getString(), homeText("home_3"));
    EXPECT_EQ(row->getLabel()->runAt(2)->getString(), "30");
    row = dynamic_cast<KvBuildReport::ScrollItem*>(report->tableViewGetRow(nullptr, nullptr, 1));
    EXPECT_EQ(row->getLabel()->runAt(1)->getString(), homeText("home_4"));
    EXPECT_EQ(row->getLabel()->runAt(2)->getString(), lines[1].message);
    EXPECT_EQ(report->tableViewRowCount(nullptr), 3);

    // The last line is there, but the batch ends one wait later, so the button is still off at
    // this point.
    EXPECT_FALSE(report->getCloseButton()->isEnable());
    eng::TestKit::step(13);
    EXPECT_TRUE(report->getCloseButton()->isEnable()) << "closable 0.2 s after the last reply";
    // The wait after the last reply ends the batch and sends no fourth request.
    EXPECT_EQ(requestsTo("process/getBuildOut").size(), 3u);
}

// The first reply has state 1 but no payload and becomes a failed line; the second has a payload
// with is_ok 0 and adds no line. Both take their building off the pending list.
TEST_F(KvBuildReportTest, BrokenAndDeclinedRepliesKeepTheBatchGoingAndOnlyTheLastHidesTheOverlay) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuild* a = nodeOf(layer, 2);
    KvBuild* b = nodeOf(layer, 3);
    world.game().reply("process/getBuildOut", devserver::GameReply::json("{\"state\":\"1\"}"));
    world.game().reply("process/getBuildOut",
                       devserver::GameReply::json("{\"state\":\"1\",\"process|getbuildout\":{\"is_ok\":0}}"));
    KvBuildReport* report = open({a, b}, true);
    // The sent count rises when the request leaves, the line comes with the reply, so the channel
    // must be idle as well before the lines are read.
    ASSERT_TRUE(runUntil([&] { return report->getSentCount() == 1 && channelIdle(); }));
    ASSERT_EQ(report->getLines().size(), 1u);
    EXPECT_FALSE(report->getLines()[0].success);
    EXPECT_EQ(report->getLines()[0].message, commonText("CURLE_BADDATA"));
    EXPECT_TRUE(KvHttpPost1::instance()->isVisible()) << "the overlay stays between the batch's requests";
    // The second reply adds no line to wait for, so an empty pending list is the sign that it was
    // handled.
    ASSERT_TRUE(runUntil([&] { return report->getPending().empty() && channelIdle(); }));
    EXPECT_EQ(report->getLines().size(), 1u) << "is_ok 0 adds no line";
    EXPECT_FALSE(KvHttpPost1::instance()->isVisible()) << "the last request hides it";
    eng::TestKit::step(13);
    EXPECT_TRUE(report->getCloseButton()->isEnable());

    // A reply for a building that is not the first pending one is dropped without advancing.
    KvBuildReport* other = KvBuildReport::create({a}, true);
    PostInfo* stray = PostInfo::create();
    stray->cmdId = 6;
    // userData tells which building a reply belongs to. Here it is b while the batch waits for a.
    stray->userData = b->getBuildId();
    stray->status = PostInfo::Success;
    // A complete, successful reply, so the wrong building is the one reason left for dropping it.
    stray->reply = "{\"state\":\"1\",\"process|getbuildout\":{\"is_ok\":1}}";
    other->onHttpPostBack(stray);
    EXPECT_TRUE(other->getLines().empty());
    EXPECT_EQ(other->getPending().size(), 1u);
    // A reply that names no building is ignored in the same way, and the batch keeps waiting for
    // a.
    stray->userData = nullptr;
    other->onHttpPostBack(stray);
    EXPECT_EQ(other->getPending().size(), 1u);
}

TEST_F(KvBuildReportTest, ProductionAsksForPlannedOrCapacityAndTakesTheServersRun) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuild* lumber = nodeOf(layer, 6);
    ASSERT_NE(lumber, nullptr);
    KvBuildId* b = lumber->getBuildId();
    ASSERT_EQ(b->state, KvBuildId::Idle);
    ASSERT_NE(b->levelRecord, nullptr);
    // Capacity times build_out, with a factor of 1 at the player's present level.
    EXPECT_EQ(KvBuildReport::productAmount(b), static_cast<int>(b->levelRecord->out4));

    // The demo world refuses the lumber yard's first run with its message, then grants the second.
    KvBuildReport* report = open({lumber, lumber}, false);
    // The same building is queued twice, and the list keeps both entries. The refused first run
    // leaves it idle, so the second request can still be granted.
    EXPECT_EQ(report->getTitle()->getString(), homeText("home_1"));
    ASSERT_TRUE(runUntil([&] { return report->getPending().empty() && channelIdle(); }));
    const auto sent = requestsTo("process/doBuildOut");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(bodyHas(sent[0], "id=6&b_num=" + std::to_string(b->levelRecord->out4)));
    ASSERT_EQ(report->getLines().size(), 2u);
    EXPECT_FALSE(report->getLines()[0].success);
    EXPECT_FALSE(report->getLines()[0].message.empty());
    EXPECT_TRUE(report->getLines()[1].success);
    EXPECT_EQ(report->getLines()[1].cmd, 7);
    // The line reports the amount asked for, which the reply confirms with its run.
    EXPECT_EQ(report->getLines()[1].amount, static_cast<int>(b->levelRecord->out4));
    auto* row = dynamic_cast<KvBuildReport::ScrollItem*>(report->tableViewGetRow(nullptr, nullptr, 1));
    EXPECT_EQ(row->getLabel()->runAt(1)->getString(), homeText("home_5"));
    EXPECT_EQ(b->state, KvBuildId::Producing);
    EXPECT_EQ(b->product.out4, b->levelRecord->out4) << "the run's capacity is the amount asked for";
    EXPECT_GT(b->timerLength, 0);

    // A processing building asks for its planned amount; others for capacity x build_out.
    KvBuildRes processing;
    processing.type = 6;
    KvBuildId planned;
    planned.res = &processing;
    // No level record is set: for type 6 the planned amount alone decides, and capacity and
    // build_out do not enter.
    planned.plannedAmount = 40;
    EXPECT_EQ(KvBuildReport::productAmount(&planned), 40);
    UserData* user = UserData::instance();
    for (const VIPInfo& v : user->vipInfos())
        if (v.build_out == 2) user->setVipLv(v.lv);
    // Makes sure the loop found a level with build_out 2, reading back the record of the level
    // just set. Without one the product below would prove nothing.
    ASSERT_EQ(user->getVIPInfo(-1).build_out, 2);
    KvBuildRes farm;
    farm.type = 3;
    KvBuildAttriRes level;
    level.out4 = 300;
    KvBuildId producer;
    producer.res = &farm;
    producer.levelRecord = &level;
    // 300 capacity * 2 = 600.
    EXPECT_EQ(KvBuildReport::productAmount(&producer), 600);
    // UserData is shared by all tests in the process; a level left behind would double the amounts
    // in the next ones.
    user->setVipLv(0);
}

// The refusal still adds its failed line, but no wait for the next building starts. Meanwhile the
// scene changes to the login, which removes the city along with the report window.
TEST_F(KvBuildReportTest, ALostSessionStopsTheBatchAndTheRoadToTheLoginTakesTheCityAway) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    world.game().reply("process/getBuildOut", devserver::GameReply::stateError("report_msg_4"));
    KvBuildReport* report = open({nodeOf(layer, 2), nodeOf(layer, 3), nodeOf(layer, 4)}, true);
    // The window is read after the city that holds it is gone, so the test needs a reference of
    // its own; release() at the end gives it back.
    report->retain();
    ASSERT_TRUE(runUntil([&] { return report->getLines().size() == 1 && channelIdle(); }));
    EXPECT_FALSE(report->getLines()[0].success);
    EXPECT_FALSE(report->getCloseButton()->isEnable()) << "the batch stops unfinished";
    ASSERT_TRUE(runUntil([] {
        // current() is checked first, so that two null pointers cannot pass as equal.
        return KvFirstScene::current() &&
               eng::Director::instance()->getRunningScene() == KvFirstScene::current();
    }));
    // A full second is five times the wait between requests, enough for a leftover timer to fire.
    eng::TestKit::advance(1.0f);
    settle();
    EXPECT_EQ(requestsTo("process/getBuildOut").size(), 1u) << "no further request";
    EXPECT_EQ(report->getParent(), nullptr) << "the home city and its window are gone";
    EXPECT_FALSE(KvHttpPost1::instance()->isVisible()) << "no waiting overlay left behind";
    report->release();
}

// Two parts: a run text that breaks off after its first number, then a city closed in mid-batch.
// The first window is removed before the second starts, so their requests cannot mix.
TEST_F(KvBuildReportTest, ARaggedRunTextAndAClosedCityStopNothingBadly) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuild* lumber = nodeOf(layer, 6);
    KvBuildId* b = lumber->getBuildId();
    const long t = eng::Clock::unixTime();
    // The run text lacks its last three numbers: what is there is taken, the rest stays.
    world.game().reply("process/doBuildOut",
                       devserver::GameReply::json("{\"state\":\"1\",\"process|dobuildout\":{\"is_ok\":1,"
                                                  "\"start_time\":" +
                                                  std::to_string(t) + ",\"end_time\":" +
                                                  std::to_string(t + 60) + ",\"out\":\"5004:\"}}"));
    KvBuildReport* ragged = open({lumber}, false);
    ASSERT_TRUE(runUntil([&] { return ragged->getPending().empty() && channelIdle(); }));
    ASSERT_EQ(ragged->getLines().size(), 1u);
    // The short run text does not make the reply a failure: is_ok and the two times are enough,
    // and out1 is taken from what is there.
    EXPECT_TRUE(ragged->getLines()[0].success);
    EXPECT_EQ(b->start, static_cast<int>(t));
    EXPECT_EQ(b->product.out1, 5004);
    ragged->removeFromParentAndCleanup(true);

    // The city closed after the first of three replies: the rest are never sent.
    world.game().clearRequests();
    // Three replies are ready though one is expected to be used, so a request sent too many would
    // be answered normally and show in the count.
    for (int i = 0; i < 3; ++i)
        world.game().reply("process/getBuildOut", collected());
    KvBuildReport* report = open({nodeOf(layer, 2), nodeOf(layer, 3), nodeOf(layer, 4)}, true);
    ASSERT_TRUE(runUntil([&] { return report->getLines().size() == 1 && channelIdle(); }));
    // An empty scene takes the city's place while two buildings are still pending.
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::advance(1.0f);
    // Drops the home scene itself. Time runs both before and after this, so the batch has to stay
    // silent while the scene is merely off screen and once it has been released.
    KvHomeScene::releasescene();
    eng::TestKit::advance(1.0f);
    settle();
    EXPECT_EQ(requestsTo("process/getBuildOut").size(), 1u);
}

} // namespace Korvane
