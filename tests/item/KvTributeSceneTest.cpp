// The tribute scene's robbery road against the demo world (188 and 189 to a replay through the tag-2
// loading, the replay's close to a fresh sea through the tag-1 loading), a failed report, leaving
// mid-replay, release mid-loading; and the windows of the sea: both tips, the ship selection, the
// escort result and the robbery list.
#include "TributeFixture.h"

#include "frame/KvLoading.h"
#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "home/KvHubSeams.h"
#include "item/KvShipInfoEXTip.h"
#include "item/KvShipInfoTip.h"
#include "item/KvTributeOver.h"
#include "item/KvTributeReport.h"
#include "item/KvTributeRobber.h"
#include "item/KvTributeScene.h"
#include "item/KvTributeSelShip.h"
#include "item/KvTributeSelShipDelegate.h"
#include "model/KvReportInfo.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFightScenes.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvTableView.h"

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Korvane;

namespace {

// Swaps the battle and the way back to the hub for recorders: the fight layer is an empty layer
// that never closes itself, so the tests end each replay by calling onFightClose.
class TributeSceneTest : public KvItemTest::TributeFixture {
protected:
    void SetUp() override {
        TributeFixture::SetUp();
        KvHubSeams::fightLayers().install(KvHubSeams::kFightLayer,
                                          [this](int mode, KvFightDelegate* delegate) -> eng::Node* {
                                              layerModes.push_back(mode);
                                              fightDelegate = delegate;
                                              eng::Layer* layer = eng::Layer::create();
                                              layer->retain(); // the caller's one reference
                                              return layer;
                                          });
        // Running an empty scene makes the tribute scene really stop running, which the IsMyRun
        // check after leaving depends on; the counter alone would not show that.
        KvMenuLayer::setBackToHub([this] {
            ++backs;
            eng::TestKit::runScene(eng::Scene::create());
        });
    }
    void TearDown() override {
        // The scene goes first, while the base fixture still stands. The report info is static and
        // outlives the test, so its requests are destroyed here. The hub hook captures this
        // fixture and must be cleared before the fixture dies.
        KvTributeScene::releasescene();
        KvHttpPost1::instance()->destroy(&KvReportInfo::s_ReportInfo);
        KvMenuLayer::setBackToHub(nullptr);
        TributeFixture::TearDown();
    }
    // Returns with the entry requests already answered, so the panel and the ship list can be read
    // at once. The scene stays in place until releasescene, even when another scene runs.
    KvTributeScene* enter() {
        KvTributeScene* scene = KvTributeScene::scene();
        eng::TestKit::runScene(scene);
        drain();
        return scene;
    }
    // Looks at direct children only and returns the first loading, or null when there is none.
    static KvLoading* loadingIn(eng::Node* scene) {
        for (eng::Node* child : scene->getChildren())
            if (auto* loading = dynamic_cast<KvLoading*>(child)) return loading;
        return nullptr;
    }

    // One entry per opened replay, in order. The mode is the id of the robbed ship.
    std::vector<int> layerModes;
    KvFightDelegate* fightDelegate = nullptr;
    int backs = 0;
};

} // namespace

TEST_F(TributeSceneTest, EnteringLoadsTheSeaOnceUnderABackButtonOnly) {
    KvTributeScene* scene = enter();
    ASSERT_NE(scene->getPanel(), nullptr);
    EXPECT_EQ(scene->getPanel()->getDelegate(), scene);
    EXPECT_EQ(KvTributePanel::current(), scene->getPanel());
    // shipRoutes hands over the routes logged since its last call, so the exact comparison also
    // proves that nothing was loaded twice. Other tests call it bare to throw away what came
    // before.
    EXPECT_EQ(shipRoutes(), (std::vector<std::string>{"ship/escortUser", "ship/escortNpc"}));
    ASSERT_NE(scene->getMenu(), nullptr);
    EXPECT_EQ(scene->getMenu()->getZOrder(), KvTributeScene::kMenuZOrder);
    if (scene->getMenu()->getMenuButton()) {
        EXPECT_FALSE(scene->getMenu()->getMenuButton()->isVisible());
    }
    EXPECT_TRUE(KvTributeScene::IsMyRun());
    EXPECT_TRUE(KvFightScenes::isRunning(KvFightScenes::Tribute));
    // The demo world's sea: Wei, Shu and the pirate ship.
    EXPECT_EQ(ShipModelList::instance()->ships().size(), 4u);
}

// Each pass walks one full circle: panel, report, tag-2 loading, replay, close, tag-1 loading, new
// panel. Time is advanced by hand, so the state between two stages can be checked before the next
// one starts.
TEST_F(TributeSceneTest, BothRobberiesReplayThroughTagTwoAndBringAFreshSeaThroughTagOne) {
    // One row per kind of robbery. The npc flag picks the delegate call, and the id must come back
    // in the request body, as the target id and as the mode of the fight layer.
    struct Road {
        bool npc;
        int id;
        const char* route;
        const char* query;
    };
    for (const Road& road :
         {Road{false, 201, "ship/robbery", "dfdUId=201"}, Road{true, 91, "ship/robberyNpc", "nId=91"}}) {
        SCOPED_TRACE(road.route);
        // Without this the second pass would find {201, 91} where it expects {91}.
        layerModes.clear();
        KvTributeScene* scene = enter();
        shipRoutes();
        // The call goes through the panel's delegate, the path a tap in the sea takes. The panel
        // must be fetched beforehand, because the arriving report removes it.
        KvTributePanel* before = scene->getPanel();
        ASSERT_NE(before, nullptr);
        if (road.npc)
            before->getDelegate()->onRobberyNpcFight(road.id);
        else
            before->getDelegate()->onRobberyFight(road.id);
        // Only the request is answered here. The loading still needs time to pass, so the checks
        // below see it running and no fight layer yet.
        drain();
        ASSERT_EQ(requestsTo(road.route).size(), 1u);
        EXPECT_NE(requestsTo(road.route)[0].body.find(road.query), std::string::npos);
        EXPECT_EQ(scene->getTargetId(), road.id);
        EXPECT_TRUE(KvReportInfo::s_ReportInfo.isLoaded());
        EXPECT_FALSE(KvReportInfo::s_ReportInfo.getAtkArmies().empty());
        // The report arrived: the panel is gone, the back button hidden, the tag-2 loading runs.
        EXPECT_EQ(scene->getPanel(), nullptr);
        if (scene->getMenu()->getBackButton()) {
            EXPECT_FALSE(scene->getMenu()->getBackButton()->isVisible());
        }
        KvLoading* loading = loadingIn(scene);
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getTag(), KvTributeScene::kFightLoadingTag);
        // A new-ship push during the battle finds no panel and is dropped.
        KvPushMessage push;
        // 601 is the id of the new ship. If the push were handled without a panel, the list would
        // hold that id.
        ASSERT_TRUE(push.parse("1|601:1:0"));
        KvPushHandlers::registry().call(push.getType(), push);
        for (const ShipModel* ship : ShipModelList::instance()->ships())
            EXPECT_NE(ship->id, 601);
        // A second report on the way opens no second loading.
        scene->robberyBack();
        // Counts every loading among the children, since loadingIn stops at the first and would
        // not notice a second.
        int loadings = 0;
        for (eng::Node* child : scene->getChildren())
            loadings += dynamic_cast<KvLoading*>(child) ? 1 : 0;
        EXPECT_EQ(loadings, 1);
        // Three seconds outlast the loading. Its end asks the factory for the fight layer and puts
        // that layer into the scene.
        eng::TestKit::advance(3.0f);
        EXPECT_EQ(layerModes, std::vector<int>{road.id});
        EXPECT_EQ(fightDelegate, scene);
        ASSERT_NE(scene->getFightLayer(), nullptr);
        EXPECT_EQ(scene->getFightLayer()->getParent(), scene);
        EXPECT_EQ(loadingIn(scene), nullptr);

        // The replay closes: a tag-1 loading, the back button again, then a fresh panel loads the sea.
        shipRoutes();
        eng::Node* layer = scene->getFightLayer();
        // The scene lets go of the layer in onFightClose, and removeFromParent drops the parent's
        // hold. The extra reference keeps the pointer valid through both calls.
        layer->retain();
        scene->onFightClose();
        layer->removeFromParent();
        layer->release();
        EXPECT_EQ(scene->getFightLayer(), nullptr);
        ASSERT_NE(KvTributeScene::pendingLoading(), nullptr);
        EXPECT_EQ(KvTributeScene::pendingLoading()->getTag(), KvTributeScene::kBackLoadingTag);
        if (scene->getMenu()->getBackButton()) {
            EXPECT_TRUE(scene->getMenu()->getBackButton()->isVisible());
        }
        // The new panel appears only when the loading ends, and its requests go out then, so time
        // must advance before the drain.
        eng::TestKit::advance(3.0f);
        drain();
        EXPECT_EQ(KvTributeScene::pendingLoading(), nullptr);
        ASSERT_NE(scene->getPanel(), nullptr);
        EXPECT_EQ(scene->getPanel()->getDelegate(), scene);
        EXPECT_EQ(shipRoutes(), (std::vector<std::string>{"ship/escortUser", "ship/escortNpc"}));
        // Ends the pass without a current scene, so the next enter starts over with its own panel
        // and loading.
        KvTributeScene::releasescene();
    }
}

TEST_F(TributeSceneTest, AFailedReportLeavesTheSeaAsItWas) {
    KvTributeScene* scene = enter();
    KvTributePanel* panel = scene->getPanel();
    // Three ways to fail: an error state from the server, a success state that carries no report,
    // and an answer that is not JSON at all.
    for (devserver::GameReply reply :
         {devserver::GameReply::stateError("report_msg_9"), devserver::GameReply::json("{\"state\":\"1\"}"),
          devserver::GameReply::json("not json")}) {
        world.game().reply("ship/robbery", reply);
        scene->onRobberyFight(201);
        drain();
        // Closes whatever dialogs the failure opened. The steps give each one time to go before
        // the list is read again; a failure without a dialog skips the loop.
        while (!openDialogs().empty()) {
            openDialogs()[0]->onButtonIndex(0);
            eng::TestKit::step(30);
        }
        // Comparing with the pointer taken before the loop proves that the panel was kept, not
        // removed and built anew.
        EXPECT_EQ(scene->getPanel(), panel);
        EXPECT_EQ(panel->getParent(), scene);
        EXPECT_EQ(loadingIn(scene), nullptr);
        EXPECT_TRUE(layerModes.empty());
    }
}

TEST_F(TributeSceneTest, AnAdviceButtonMidReplayLeavesForTheHubAndForgetsThePendingLoading) {
    KvTributeScene* scene = enter();
    scene->onRobberyFight(202);
    drain();
    eng::TestKit::advance(3.0f);
    ASSERT_NE(scene->getFightLayer(), nullptr);
    // What the replay's advice buttons do: close, then leave the scene that runs.
    eng::Node* layer = scene->getFightLayer();
    layer->retain();
    // This close starts the tag-1 loading. Leaving directly afterwards must drop it, or it would
    // finish in a scene that no longer runs.
    scene->onFightClose();
    layer->removeFromParent();
    layer->release();
    EXPECT_TRUE(KvFightScenes::exit(KvFightScenes::Tribute));
    // The change of scene takes effect with the next step, so the counter and IsMyRun are read
    // only after it.
    eng::TestKit::step();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(KvTributeScene::IsMyRun());
    EXPECT_EQ(KvTributeScene::pendingLoading(), nullptr);
    // A replay closed while the scene is left opens no loading anywhere.
    scene->onFightClose();
    EXPECT_EQ(KvTributeScene::pendingLoading(), nullptr);
    EXPECT_EQ(loadingIn(eng::Director::instance()->getRunningScene()), nullptr);
    // The scene holds a panel again although no loading ran to its end, so a later visit does not
    // find an empty sea.
    EXPECT_NE(scene->getPanel(), nullptr);
    KvTributeScene::releasescene();
    EXPECT_EQ(KvTributeScene::current(), nullptr);
    // The static report info outlives the scene. A delegate left in it would point at a released
    // object when the next report arrives.
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), nullptr);
}

// Covers two releases: one with no scene at all, which must change nothing, and one while the
// tag-2 loading is still under way.
TEST_F(TributeSceneTest, ReleaseMidLoadingAndWithoutASceneIsSafe) {
    KvTributeScene::releasescene();
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), nullptr);
    KvTributeScene* scene = enter();
    scene->onRobberyNpcFight(91);
    drain();
    ASSERT_NE(loadingIn(scene), nullptr);
    // A few steps bring the loading partway. After the release, the clock runs past the moment it
    // would have ended, so a callback left behind would reach the released scene and show up here.
    eng::TestKit::step(5);
    eng::TestKit::runScene(eng::Scene::create());
    KvTributeScene::releasescene();
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(KvTributeScene::current(), nullptr);
    EXPECT_EQ(KvTributeScene::pendingLoading(), nullptr);
}

namespace {

class TributeWindowsTest : public KvItemTest::TributeFixture {
protected:
    // Builds a ship without any server answer. Only kind, type and losses vary, so a difference
    // between two cases comes from these three. The ship belongs to the fixture, because the tip
    // goes on reading it after setDatas.
    ShipModel* ship(int kind, int typeId, int losses) {
        auto* made = new ShipModel();
        made->kind = kind;
        made->typeId = typeId;
        made->id = kind == ShipModel::Npc ? 95 : 301;
        made->losses = losses;
        made->ownerName = "Cao";
        made->unionName = "Red Cliff";
        made->officer = 3;
        // 125 seconds are 2 * 60 + 5, which the tip must show as 2分5秒.
        made->endTime = now() + 125;
        made->localEndTime = now() + 125;
        made->refresh();
        kept.emplace_back(made);
        return made;
    }
    std::vector<std::unique_ptr<ShipModel>> kept;
};

} // namespace

TEST_F(TributeWindowsTest, TheSeaTipTellsByKindWhetherTheShipCanBeRobbed) {
    KvShipInfoEXTip* tip = KvShipInfoEXTip::create();
    ASSERT_NE(tip, nullptr);
    // One row per outcome. A player's ship can be robbed twice and an Npc ship three times, so 1
    // of 2 still shows the button while 2 of 2 and 3 of 3 show the full text. Type 4 is barred
    // even with no losses.
    struct Case {
        int kind, type, losses;
        const char* status; // null: the robbery button shows
        const char* rewardCaption;
    };
    const Case cases[] = {
        {ShipModel::OtherPlayer, 2, 1, nullptr, "可抢："},
        {ShipModel::OtherPlayer, 2, 2, "被抢次数已满", "可抢："},
        {ShipModel::OtherPlayer, 4, 0, "此船不可抢夺", "可抢："},
        {ShipModel::Own, 2, 0, "这是您的船", "奖励："},
        {ShipModel::Npc, 8001, 1, nullptr, "可抢："},
        {ShipModel::Npc, 8001, 3, "被抢次数已满", "可抢："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.type) + "/" + std::to_string(c.losses));
        ShipModel* s = ship(c.kind, c.type, c.losses);
        // The same tip serves all cases, so each setDatas must also undo what the case before it
        // showed or hid.
        tip->setDatas(s);
        EXPECT_EQ(tip->getRobberyButton()->isVisible(), c.status == nullptr);
        EXPECT_EQ(tip->getStatusLabel()->isVisible(), c.status != nullptr);
        if (c.status) {
            EXPECT_EQ(tip->getStatusLabel()->getString(), c.status);
        }
        EXPECT_EQ(tip->getHintLabel()->isVisible(), c.kind != ShipModel::Own);
        // rfind with position 0 tests only the beginning of the text, so the amounts behind the
        // caption are left open.
        EXPECT_EQ(labelTexts(tip->getRow(KvShipInfoEXTip::Reward)).rfind(c.rewardCaption, 0), 0u)
            << labelTexts(tip->getRow(KvShipInfoEXTip::Reward));
        EXPECT_EQ(tip->getRow(KvShipInfoEXTip::Officer)->isVisible(), c.kind != ShipModel::Npc);
        // This row has two meanings: the battle merit for an Npc ship, the union for a player's.
        const std::string third = labelTexts(tip->getRow(KvShipInfoEXTip::UnionOrScore));
        if (c.kind == ShipModel::Npc) {
            EXPECT_EQ(third, "战功：800");
            EXPECT_EQ(labelTexts(tip->getRow(KvShipInfoEXTip::ShipName)), "船只：1级");
        } else {
            EXPECT_EQ(third, "联盟：Red Cliff");
        }
        // The second number is the limit by kind: a player's ship with one loss reads 1/2, an Npc
        // ship with one loss reads 1/3.
        EXPECT_EQ(labelTexts(tip->getRow(KvShipInfoEXTip::Robbed)),
                  "被抢：" + std::to_string(c.losses) + "/" + (c.kind == ShipModel::Npc ? "3" : "2"));
        EXPECT_EQ(labelTexts(tip->getRow(KvShipInfoEXTip::TimeLeft)), "剩余：2分5秒");
    }
    // Left open as the ship arrives: the time stops at zero and the ship is over.
    ShipModel* s = ship(ShipModel::OtherPlayer, 2, 0);
    tip->setDatas(s);
    // The end now lies three seconds in the past. updateSec must read the model again and show 0,
    // not a negative time. The ship has no losses, so only its arrival can hide the button.
    s->localEndTime = now() - 3;
    tip->updateSec();
    EXPECT_EQ(labelTexts(tip->getRow(KvShipInfoEXTip::TimeLeft)), "剩余：0");
    EXPECT_FALSE(tip->getRobberyButton()->isVisible());
    EXPECT_EQ(tip->getStatusLabel()->getString(), "已运送完毕");
    // The type tip of the selection.
    KvShipInfoTip* typeTip = KvShipInfoTip::create();
    ASSERT_NE(typeTip, nullptr);
    typeTip->setDatas(ShipModelList::instance()->getShipInfoByID(2));
    EXPECT_EQ(typeTip->getNameLabel()->getString(), "商船");
    EXPECT_EQ(typeTip->getTimeLabel()->getString(), "1小时");
    EXPECT_EQ(typeTip->getCoinLabel()->getString(), "10000银币");
    EXPECT_EQ(typeTip->getPrestigeLabel()->getString(), "20声望");
}

TEST_F(TributeWindowsTest, TheSelectionMarksTheOfferedTypeWithinTheFive) {
    struct Escorts : KvTributeSelShipDelegate {
        std::vector<int> indices;
        void onEscort(int index) override { indices.push_back(index); }
    } escorts;
    // Pairs of type id and expected index. Types 1 to 5 map to type - 1, so 3 gives 2; ids outside
    // that range, here 0, 6 and -1, fall back to the first box, not to the nearest one.
    const int types[][2] = {{0, 0}, {3, 2}, {5, 4}, {6, 0}, {-1, 0}};
    for (const auto& t : types) {
        SCOPED_TRACE(t[0]);
        ShipModel own;
        own.typeId = t[0];
        auto* sel = new KvTributeSelShip();
        ASSERT_TRUE(sel->init(&own));
        sel->autorelease();
        EXPECT_EQ(sel->getSelectedIndex(), t[1]);
        ASSERT_EQ(sel->getBoxes().size(), 5u);
        EXPECT_FALSE(sel->getBoxes()[0]->isEnable());
        EXPECT_EQ(sel->getMarker()->getPosition(), sel->getBoxes()[t[1]]->getPosition());
        // Opened on the fifth type, index 4, the window offers neither call nor refresh.
        EXPECT_EQ(sel->getCallButton()->isEnable(), t[1] != 4);
        EXPECT_EQ(sel->getRefreshButton()->isEnable(), t[1] != 4);
    }
    // A refresh that reaches the fifth keeps the buttons; a call disables them.
    ShipModel& own = ShipModelList::instance()->ownShip();
    // Type 4 opens at index 3, one below the last, so the refresh button is still enabled and can
    // be pressed.
    own.typeId = 4;
    auto* sel = new KvTributeSelShip();
    ASSERT_TRUE(sel->init(&own));
    sel->autorelease();
    sel->showInParent(m_scene, false);
    sel->setSelShipDelegate(&escorts);
    sel->onButtonClick(sel->getRefreshButton());
    drain();
    EXPECT_EQ(requestsTo("ship/refreshShip").size(), 1u);
    // The type is set by hand and the callback called directly, so the outcome of the refresh does
    // not depend on what the server answered.
    own.typeId = 5;
    sel->refreshShipBack();
    EXPECT_EQ(sel->getSelectedIndex(), 4);
    EXPECT_TRUE(sel->getCallButton()->isEnable());
    sel->onButtonClick(sel->getCallButton());
    drain();
    EXPECT_EQ(requestsTo("ship/callShip").size(), 1u);
    EXPECT_FALSE(sel->getCallButton()->isEnable());
    EXPECT_FALSE(sel->getRefreshButton()->isEnable());
    EXPECT_EQ(labelTexts(sel->getProp4004Label()), "漕引：0");
    // The call left the button disabled; moveover is what enables it again.
    sel->moveover();
    EXPECT_TRUE(sel->getCallButton()->isEnable());
    // The begin button takes the window out of its parent. The extra reference allows getParent to
    // be read afterwards.
    sel->retain();
    sel->onButtonClick(sel->getBeginButton());
    // The delegate receives the index counted from 0, not the type id: type 5 arrives as 4.
    EXPECT_EQ(escorts.indices, std::vector<int>{4});
    EXPECT_EQ(sel->getParent(), nullptr);
    sel->release();
    // The ship list outlives the window, so a closed window must not stay registered as its
    // listener.
    EXPECT_EQ(ShipModelList::instance()->listener(), nullptr);
}

TEST_F(TributeWindowsTest, TheResultListsTheRobberiesOrAGreenVoyage) {
    // loss_info changes its shape: the string "0" when nobody robbed the ship, otherwise an array
    // of rows with id, name, coins and prestige.
    const char* replies[] = {
        "{\"get_coin\":5000,\"get_prestige\":10,\"loss_info\":\"0\"}",
        "{\"get_coin\":4000,\"get_prestige\":8,\"loss_info\":[[201,\"Wei\",400,3],[202,\"Shu\",600,1]]}",
    };
    ShipModelList::instance()->ownShip().typeId = 2;
    for (const char* body : replies) {
        SCOPED_TRACE(body);
        world.game().reply(
            "ship/getRewardInfo",
            devserver::GameReply::json(std::string("{\"state\":\"1\",\"ship|getrewardinfo\":") + body + "}"));
        struct Listener : ShipModelListDelegate {
        } listener;
        // The window's init takes no arguments and reads the reward kept in the ship list, so the
        // answer must be in before the window is built.
        ShipModelList::instance()->getRewardInfo(&listener);
        drain();
        // The listener lives on the stack of this pass and must be taken off the shared list
        // before it goes out of scope.
        ShipModelList::instance()->destroy(&listener);
        auto* over = new KvTributeOver();
        ASSERT_TRUE(over->init());
        over->autorelease();
        EXPECT_EQ(labelTexts(over->getShipLine()), "您的商船已安全抵达");
        const std::vector<KvColorLabel*>& lines = over->getRobberyLines();
        if (lines.empty()) {
            ASSERT_NE(over->getNoRobberyLabel(), nullptr);
            EXPECT_EQ(over->getNoRobberyLabel()->getColor(), eng::Color3B(0, 255, 0));
            EXPECT_EQ(over->getCoinLabel()->getString(), "5000银币");
            continue;
        }
        EXPECT_EQ(over->getNoRobberyLabel(), nullptr);
        ASSERT_EQ(lines.size(), 2u);
        // The lines run downwards in steps of 12: 82, then 70.
        EXPECT_FLOAT_EQ(lines[0]->getPositionY(), 82);
        EXPECT_FLOAT_EQ(lines[1]->getPositionY(), 70);
        EXPECT_EQ(labelTexts(lines[1]), "Shu抢走了600银币,1声望");
        EXPECT_EQ(over->getPrestigeLabel()->getString(), "8声望");
    }
}

TEST_F(TributeWindowsTest, ReportRowsTellSuccessFailureAndArrivalAndOnlyTheFirstTenFadeIn) {
    KvTributeReport::ScrollItem* row = KvTributeReport::ScrollItem::create();
    ASSERT_NE(row, nullptr);
    TributeReport report;
    // Kind 2 is a robbery, kind 1 an arrival. One report is changed step by step and loaded into
    // the same row, so each load must replace the whole line.
    report.kind = 2;
    report.name = "Wei";
    report.dfdName = "Liang";
    report.coin = 400;
    report.prestige = 3;
    report.shipTypeId = 2;
    row->loadData(report);
    EXPECT_EQ(labelTexts(row->getLine()), "Wei成功抢夺了Liang的商船抢走了400银币,3声望");
    // shown at 0 turns the robbery into a failed one, and the amounts disappear from the text
    // although they are still set.
    report.shown = 0;
    row->loadData(report);
    EXPECT_EQ(labelTexts(row->getLine()), "Wei抢夺Liang的商船失败");
    // shown is still 0 here, yet the line tells of success: an arrival does not depend on it.
    report.kind = 1;
    report.name = "Liang";
    row->loadData(report);
    EXPECT_EQ(labelTexts(row->getLine()), "Liang成功运送的商船奖励400银币,3声望");
    // No ship has type 77. The line becomes empty instead of keeping the previous text, while the
    // marker in front of it stays.
    report.shipTypeId = 77;
    row->loadData(report);
    EXPECT_EQ(labelTexts(row->getLine()), "");
    EXPECT_EQ(row->getMarker()->getString(), ">>");

    // Twelve robberies from the demo's answer shape.
    std::string list;
    // Twelve entries, R0 to R11, put two rows beyond the ten that fade in.
    for (int i = 0; i < 12; ++i)
        list += std::string(i ? "," : "") + "{\"uid\":" + n(300 + i) + ",\"name\":\"R" + n(i) +
                "\",\"dfd_uid\":101,\"dfd_name\":\"Liang\",\"ship_id\":1,\"get_coin\":10,\"get_prestige\":1}";
    world.game().reply(
        "ship/getNewRobbery",
        devserver::GameReply::json("{\"state\":\"1\",\"ship|getnewrobbery\":{\"list\":[" + list + "]}}"));
    struct Listener : ShipModelListDelegate {
    } listener;
    ShipModelList::instance()->getNewRobbery(&listener);
    drain();
    ShipModelList::instance()->destroy(&listener);
    ASSERT_EQ(ShipModelList::instance()->newRobberies().size(), 12u);
    auto* window = new KvTributeReport();
    ASSERT_TRUE(window->init());
    window->autorelease();
    EXPECT_EQ(window->tableViewRowCount(window->getTable()), 12);
    EXPECT_FLOAT_EQ(window->tableViewRowHeight(window->getTable()), 19);
    // Rows count from 0, so 9 is the last that starts invisible for its fade and 10 the first that
    // starts at full opacity. Passing null for the reusable rows forces new ones.
    eng::Node* tenth = window->tableViewGetRow(window->getTable(), nullptr, 9);
    eng::Node* eleventh = window->tableViewGetRow(window->getTable(), nullptr, 10);
    ASSERT_NE(tenth, nullptr);
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(static_cast<KvTributeReport::ScrollItem*>(tenth)->getMarker()->getOpacity(), 0);
    EXPECT_EQ(static_cast<KvTributeReport::ScrollItem*>(eleventh)->getMarker()->getOpacity(), 255);
    // A reused row is shown at full opacity at once.
    eng::Array* reusable = eng::Array::create();
    // This row still has opacity 0 from its start, so reuse must set the opacity as well as the
    // text. Row 3 is among the first ten, which shows that reuse, not the index, decides against
    // the fade.
    reusable->addObject(tenth);
    eng::Node* reused = window->tableViewGetRow(window->getTable(), reusable, 3);
    EXPECT_EQ(reused, tenth);
    EXPECT_EQ(static_cast<KvTributeReport::ScrollItem*>(reused)->getMarker()->getOpacity(), 255);
    EXPECT_EQ(labelTexts(static_cast<KvTributeReport::ScrollItem*>(reused)->getLine()),
              "R3成功抢夺了Liang的小舟抢走了10银币,1声望");
    // With twelve entries the last valid index is 11; one past it yields null instead of a row.
    EXPECT_EQ(window->tableViewGetRow(window->getTable(), nullptr, 12), nullptr);
}

// The six reports come from the window itself: no answer is prepared and no request is drained.
TEST_F(TributeWindowsTest, TheSmallReportWindowScrollsItsSixSampleReports) {
    auto* window = new KvTributeRobber();
    ASSERT_TRUE(window->init());
    window->autorelease();
    window->showInParent(m_scene, false);
    ASSERT_EQ(window->getReports().size(), 6u);
    ASSERT_EQ(window->getLines().size(), 6u);
    EXPECT_EQ(labelTexts(window->getLines()[0]), "Robber1成功抢夺了Owner1抢走了100银币,1声望");
    // Six wrapped lines are taller than the list: the arrow shows until the end is scrolled to.
    ASSERT_GT(window->getScroll()->getContentSize().height, 110);
    EXPECT_TRUE(window->getArrow()->isVisible());
    // Offset 0 means the end of the list has been reached. The value is passed in by hand, without
    // a real drag.
    window->onScrollY(0);
    EXPECT_FALSE(window->getArrow()->isVisible());
    ASSERT_NE(window->getTipCloseButton(), nullptr);
    window->onButtonClick(window->getTipCloseButton());
    EXPECT_EQ(window->getParent(), nullptr);
}
