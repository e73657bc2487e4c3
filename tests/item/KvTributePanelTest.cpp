// The tribute sea panel against the demo world: the load (182, then 181), ships on lanes, the
// ten-draw fallback, recycling past the right edge, filters, arrivals, the own ship at load and
// each second, 186 in the arrival second and 185 afterwards, NPC windows, the cool-down price, the
// new-ship push, and the faults mended: refills of a repeated load, the sea emptied before a
// reload, the tip and listener let go on exit, and the selection panel's answers forwarded.
#include "TributeFixture.h"

#include "item/KvShipInfoEXTip.h"
#include "item/KvTributeOver.h"
#include "item/KvTributePanelDelegate.h"
#include "item/KvTributeReport.h"
#include "item/KvTributeSelShip.h"
#include "model/ShipModelListDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvClipLayer.h"
#include "ui/KvDialog.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

#include "engine/LabelTTF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

using namespace Korvane;

namespace {

class TributePanelTest : public KvItemTest::TributeFixture {
protected:
    // Two other players' ships, one of type 1 (unrobbable types are 4 and 5), and the NPC pirate.
    void seaOfThree() {
        escortPage(1, 0,
                   "[\"201:2:" + n(now() + 1800) + ":" + n(now() - 1800) + ":1\",\"202:4:" + n(now() + 3000) +
                       ":" + n(now() - 600) + ":0\",\"203:1:" + n(now() + 900) + ":" + n(now() - 900) +
                       ":0\"]");
        npcPage("[{\"id\":91,\"s_id\":8001,\"start_time\":" + n(now() - 600) +
                ",\"end_time\":" + n(now() + 1200) + ",\"loss_num\":1,\"rob_num\":3}]");
    }
    template <typename Window> static Window* inScene() {
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            if (auto* window = dynamic_cast<Window*>(child)) return window;
        return nullptr;
    }
    template <typename Window> static int countInScene() {
        int count = 0;
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            count += dynamic_cast<Window*>(child) ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(TributePanelTest, TheLoadAsksTheSeaThenTheNpcShipsAndPutsEveryShipOnALane) {
    ASSERT_NE(open(false), nullptr);
    EXPECT_EQ(panel->shipButtons().size(), 20u);
    seaOfThree();
    panel->onLoadOver();
    drain();
    EXPECT_EQ(shipRoutes(), (std::vector<std::string>{"ship/escortUser", "ship/escortNpc"}));
    ASSERT_EQ(ShipModelList::instance()->ships().size(), 4u);
    const std::vector<KvButton*> carried = carrying();
    ASSERT_EQ(carried.size(), 4u);
    for (KvButton* button : carried) {
        ShipModel* ship = panel->shipOf(button);
        EXPECT_EQ(ship->placed, 1);
        ASSERT_LT(ship->lane, 6);
        EXPECT_FLOAT_EQ(button->getPositionY(), 35.0f * ship->lane + 55);
        EXPECT_EQ(button->getZOrder(), 5 - ship->lane);
        EXPECT_GE(button->getPositionX(), 0.0f);
        EXPECT_LT(button->getPositionX(), winWidth());
        const std::vector<KvButton*>& lane = panel->lane(ship->lane);
        EXPECT_NE(std::find(lane.begin(), lane.end(), button), lane.end());
        // The NPC ship is titled in black, the others in blue.
        ASSERT_NE(button->getTitleLabel(), nullptr);
        EXPECT_EQ(button->getTitleLabel()->getColor(),
                  ship->kind == ShipModel::Npc ? eng::Color3B(0, 0, 0) : eng::Color3B(0, 0, 255));
    }
    // The rest wait off-screen without a ship; the own ship does not sail.
    for (KvButton* button : panel->shipButtons())
        if (!panel->shipOf(button)) {
            EXPECT_FLOAT_EQ(button->getPositionX(), -2 * button->getContentSize().width);
        }
    EXPECT_LT(panel->getOwnButton()->getPositionX(), 0.0f);
    // The counters: 3 escorts and 4 robberies a day, one of each made.
    EXPECT_EQ(panel->getEscortLeftLabel()->getString(), "2次");
    EXPECT_EQ(panel->getRobLeftLabel()->getString(), "3次");
}

TEST_F(TributePanelTest, AnEmptySeaLeavesEveryButtonWaitingOffScreen) {
    escortPage(1, 0, "\"0\"");
    npcPage("\"0\"");
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(carrying().empty());
    std::vector<float> before;
    for (KvButton* button : panel->shipButtons())
        before.push_back(button->getPositionX());
    eng::TestKit::advance(1.0f);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_FLOAT_EQ(panel->shipButtons()[i]->getPositionX(), before[i]);
}

TEST_F(TributePanelTest, BrokenSeaListsKeepTheSeaUsable) {
    // Entries that are no text, ragged ones, an unknown type, an end far off and an NPC entry that
    // is no object.
    escortPage(1, 0,
               "[7,{\"a\":1},\"1:2\",\"x:y:z:w:v\",\"301:77:" + n(now() + 600) +
                   ":0:0\",\"302:2:2000000000:0:0\"]");
    npcPage("[5,\"x\",{\"id\":93,\"s_id\":8999,\"start_time\":0,\"end_time\":1}]");
    ASSERT_NE(open(), nullptr);
    for (KvButton* button : carrying()) {
        ShipModel* ship = panel->shipOf(button);
        EXPECT_TRUE(ship->id == 301 || ship->id == 302) << ship->id;
    }
    EXPECT_EQ(carrying().size(), 2u);
    // An unknown type moves at a minute's speed; nothing reads past the sheets.
    eng::TestKit::advance(1.0f);
    for (KvButton* button : carrying())
        panel->onButtonClick(button);
    drain();
    SUCCEED();
}

TEST_F(TributePanelTest, LanesFallBackAfterTenUnluckyDrawsAndShipsRecyclePastTheRightEdge) {
    ASSERT_NE(open(false), nullptr);
    ShipModelList* model = ShipModelList::instance();
    // Ships held at the left edge, one after another, until every lane has one still entering.
    int used = 0;
    auto allBusy = [&] {
        for (int lane = 0; lane < 6; ++lane)
            if (panel->canCanStart(lane)) return false;
        return true;
    };
    while (used < 19 && !allBusy()) {
        model->newShipEnter(("40" + std::to_string(used) + ":2:0").c_str());
        KvButton* button = panel->shipButtons()[used++];
        std::vector<bool> free;
        for (int lane = 0; lane < 6; ++lane)
            free.push_back(panel->canCanStart(lane));
        panel->shipSetInfo(button);
        ShipModel* ship = panel->shipOf(button);
        ASSERT_NE(ship, nullptr);
        // A free lane drawn: the ship starts half out; ten busy draws: three quarters out.
        EXPECT_FLOAT_EQ(button->getPositionX(),
                        (free[ship->lane] ? -0.5f : -0.75f) * button->getContentSize().width);
        EXPECT_FLOAT_EQ(button->getPositionY(), 35.0f * ship->lane + 55);
        button->setPositionX(0);
    }
    ASSERT_TRUE(allBusy());
    EXPECT_GE(used, 6);
    model->newShipEnter("499:3:0");
    KvButton* last = panel->shipButtons()[19];
    panel->shipSetInfo(last);
    ShipModel* ship = panel->shipOf(last);
    ASSERT_NE(ship, nullptr);
    EXPECT_FLOAT_EQ(last->getPositionX(), -0.75f * last->getContentSize().width);
    EXPECT_FLOAT_EQ(last->getPositionY(), 35.0f * ship->lane + 55);
    EXPECT_EQ(last->getZOrder(), 5 - ship->lane);
    EXPECT_EQ(ship->placed, 1);

    // Past the right edge a button lets its ship go and takes a waiting one (maybe the same).
    KvButton* first = panel->shipButtons()[0];
    ShipModel* gone = panel->shipOf(first);
    first->setPositionX(winWidth() + first->getContentSize().width);
    eng::TestKit::step();
    ShipModel* next = panel->shipOf(first);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->placed, 1);
    EXPECT_LT(first->getPositionX(), 0.0f);
    if (next != gone) {
        EXPECT_EQ(gone->placed, 0);
    }
    // Sea ships move by their speed every frame.
    KvButton* mover = panel->shipButtons()[1];
    mover->setPositionX(100);
    const float speed = panel->shipOf(mover)->speed;
    eng::TestKit::step(3);
    EXPECT_NEAR(mover->getPositionX(), 100 + 3 * speed, 1e-3);
}

TEST_F(TributePanelTest, FiltersHideTypeOneAndUnrobbableShipsAndNewShipsFollowThem) {
    seaOfThree();
    ASSERT_NE(open(), nullptr);
    auto visibleOfType = [&](auto pick) {
        int visible = 0;
        for (KvButton* button : carrying())
            if (pick(panel->shipOf(button))) visible += button->isVisible() ? 1 : 0;
        return visible;
    };
    auto typeOne = [](ShipModel* s) { return s->typeId == 1; };
    auto unrobbable = [](ShipModel* s) { return s->type && !s->type->robbable; };
    ASSERT_NE(panel->getLitBox(), nullptr);
    ASSERT_NE(panel->getCannotBox(), nullptr);
    EXPECT_EQ(visibleOfType(typeOne), 1);
    EXPECT_EQ(visibleOfType(unrobbable), 1);
    panel->getLitBox()->onButtonClick(nullptr);
    EXPECT_EQ(visibleOfType(typeOne), 0);
    EXPECT_EQ(visibleOfType(unrobbable), 1);
    panel->getCannotBox()->onButtonClick(nullptr);
    EXPECT_EQ(visibleOfType(unrobbable), 0);
    // A type-1 ship put on a button while hidden stays hidden; another type on a hidden button shows.
    panel->newShipEnter(("501:1:" + n(now() + 600)).c_str());
    panel->newShipEnter(("502:2:" + n(now() + 600)).c_str());
    for (KvButton* button : carrying()) {
        ShipModel* ship = panel->shipOf(button);
        if (ship->id == 501) {
            EXPECT_FALSE(button->isVisible());
        }
        if (ship->id == 502) {
            EXPECT_TRUE(button->isVisible());
        }
    }
    panel->getLitBox()->onButtonClick(nullptr);
    EXPECT_EQ(visibleOfType(typeOne), 2);
}

TEST_F(TributePanelTest, ArrivedShipsLeaveTheSeaAndTheirTipHides) {
    escortPage(1, 0, "[\"201:2:" + n(now() + 3) + ":" + n(now() - 1800) + ":0\"]");
    npcPage("\"0\"");
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(carrying().size(), 1u);
    KvButton* button = carrying()[0];
    panel->onButtonClick(button);
    drain();
    ASSERT_NE(panel->getTip(), nullptr);
    EXPECT_TRUE(panel->getTip()->isVisible());
    eng::TestKit::advance(5.0f);
    EXPECT_EQ(panel->shipOf(button), nullptr);
    EXPECT_TRUE(ShipModelList::instance()->ships().empty());
    EXPECT_FALSE(panel->getTip()->isVisible());
    // The emptied button stays where the ship arrived.
    const float x = button->getPositionX();
    eng::TestKit::advance(1.0f);
    EXPECT_FLOAT_EQ(button->getPositionX(), x);
    EXPECT_EQ(button->getFace()->getOpacity(), 0);
}

TEST_F(TributePanelTest, TheOwnShipSitsAtItsShareOfTheVoyageAndFollowsItsTimeEachSecond) {
    // Type 2 sails an hour; half of it is left.
    escortPage(2, now() + 1800);
    npcPage("\"0\"");
    ASSERT_NE(open(false), nullptr);
    panel->onLoadOver();
    drain();
    ShipModel& own = ShipModelList::instance()->ownShip();
    ASSERT_EQ(own.placed, 1);
    KvButton* button = panel->getOwnButton();
    auto expected = [&] { return static_cast<float>(3600 + now() - own.localEndTime) * winWidth() / 3600; };
    EXPECT_NEAR(button->getPositionX(), expected(), winWidth() / 3600 * 2);
    EXPECT_FLOAT_EQ(button->getPositionY(), 35.0f * own.lane + 55);
    ASSERT_NE(button->getTitleLabel(), nullptr);
    EXPECT_EQ(button->getTitleLabel()->getString(), "Liang");
    EXPECT_EQ(button->getTitleLabel()->getColor(), eng::Color3B(255, 0, 0));
    for (int second = 0; second < 3; ++second) {
        eng::TestKit::advance(1.0f);
        EXPECT_FLOAT_EQ(button->getPositionX(), expected());
    }
    EXPECT_EQ(panel->getOwnMinutesLabel()->getString(),
              std::to_string((own.localEndTime - now()) / 60) + "分");
    // A tap on it asks for its details as the player's own uid.
    panel->onButtonClick(button);
    drain();
    std::vector<devserver::GameRequest> asked = requestsTo("ship/selectEscortUser");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].body.find("uid=101"), std::string::npos);
    ASSERT_NE(panel->getTip(), nullptr);
    EXPECT_EQ(panel->getTip()->getStatusLabel()->getString(), "这是您的船");
}

TEST_F(TributePanelTest, TheRewardIsAskedInTheArrivalSecondAndAfterALongFrameOnTheNextLoad) {
    escortPage(2, now() + 600);
    npcPage("\"0\"");
    ASSERT_NE(open(), nullptr);
    ShipModel& own = ShipModelList::instance()->ownShip();
    ASSERT_EQ(own.placed, 1);
    world.game().clearRequests();
    own.localEndTime = now() + 2;
    eng::TestKit::advance(3.0f);
    drain();
    EXPECT_EQ(shipRoutes(), std::vector<std::string>{"ship/getShipReward"});
    EXPECT_EQ(own.placed, 0);
    EXPECT_EQ(panel->getOwnMinutesLabel()->getString(), "0分");

    // A long frame skips the second: nothing is asked then, the next load asks for the result.
    own.endTime = now() + 2;
    own.localEndTime = now() + 2;
    own.placed = 1;
    eng::TestKit::step(1, 5.0f);
    drain();
    EXPECT_TRUE(shipRoutes().empty());
    escortPage(2, now() - 10);
    npcPage("\"0\"");
    panel->onLoadOver();
    drain();
    EXPECT_EQ(shipRoutes(),
              (std::vector<std::string>{"ship/escortUser", "ship/escortNpc", "ship/getRewardInfo"}));
    KvTributeOver* over = inScene<KvTributeOver>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(panel->getOver(), over);
    // The demo's voyage was robbed once: one line and the reward.
    ASSERT_EQ(over->getRobberyLines().size(), 1u);
    EXPECT_EQ(over->getNoRobberyLabel(), nullptr);
    EXPECT_EQ(over->getCoinLabel()->getString(), "5000银币");
    // A second 185 opens no second window.
    panel->onButtonClick(panel->getTakeButton());
    drain();
    EXPECT_EQ(countInScene<KvTributeOver>(), 1);
    // Receiving: 186, the window goes and is forgotten.
    panel->onButtonClick(over->getReceiveButton());
    drain();
    EXPECT_EQ(requestsTo("ship/getShipReward").size(), 1u);
    EXPECT_EQ(panel->getOver(), nullptr);
    EXPECT_EQ(countInScene<KvTributeOver>(), 0);
}

TEST_F(TributePanelTest, AResultClosedByThePlayerIsForgottenAndALaterAnswerOpensANewOne) {
    ASSERT_NE(open(), nullptr);
    ShipModelList::instance()->getRewardInfo(panel);
    drain();
    KvTributeOver* over = panel->getOver();
    ASSERT_NE(over, nullptr);
    over->onClose();
    eng::TestKit::step();
    EXPECT_EQ(panel->getOver(), nullptr);
    // The reward answer after the close floats nothing at a gone button and crashes nothing.
    ShipModelList::instance()->getShipReward(panel);
    drain();
    ShipModelList::instance()->getRewardInfo(panel);
    drain();
    EXPECT_NE(panel->getOver(), nullptr);
    EXPECT_EQ(countInScene<KvTributeOver>(), 1);
}

TEST_F(TributePanelTest, NpcWindowsAreSeenByThePanelEvenAfterTheHubsPoll) {
    ASSERT_NE(open(), nullptr);
    ShipModelList* model = ShipModelList::instance();
    shipRoutes();
    // The server clock twenty seconds before the first window (12:00 local).
    std::time_t t = now();
    std::tm local{};
    localtime_r(&t, &local);
    const int toNoon = ((12 - local.tm_hour) * 3600 - local.tm_min * 60 - local.tm_sec + 2 * 86400) % 86400;
    UserData::instance()->setServerTimeAtLogin(now() + toNoon - 20);
    eng::TestKit::advance(6.0f);
    drain();
    EXPECT_EQ(model->checkNPCShipTime(), 0);
    EXPECT_TRUE(shipRoutes().empty());
    // The hub's own poll, each second, sees the start first and consumes it.
    bool consumed = false;
    for (int second = 0; second < 40 && !consumed; ++second) {
        eng::TestKit::advance(1.0f);
        if (model->checkNPCShipTime() == 1) consumed = model->startNPCShip();
    }
    ASSERT_TRUE(consumed);
    eng::TestKit::advance(7.0f);
    drain();
    EXPECT_EQ(shipRoutes(), std::vector<std::string>{"ship/escortNpc"});
    // Later seconds of the same window ask nothing more.
    eng::TestKit::advance(12.0f);
    drain();
    EXPECT_TRUE(shipRoutes().empty());
}

TEST_F(TributePanelTest, ARepeatedLoadFillsOnlyEmptyButtons) {
    seaOfThree();
    ASSERT_NE(open(), nullptr);
    std::vector<std::pair<KvButton*, ShipModel*>> before;
    for (KvButton* button : carrying())
        before.emplace_back(button, panel->shipOf(button));
    // An NPC window reads the NPC ships again: the pirate on its button keeps it, a new one joins.
    npcPage("[{\"id\":91,\"s_id\":8001,\"start_time\":" + n(now() - 600) +
            ",\"end_time\":" + n(now() + 1200) +
            ",\"loss_num\":1,\"rob_num\":3},{\"id\":94,\"s_id\":8002,\"start_time\":" + n(now() - 60) +
            ",\"end_time\":" + n(now() + 1200) + ",\"loss_num\":0,\"rob_num\":5}]");
    ShipModelList::instance()->escortNpc(panel);
    drain();
    for (const auto& kept : before)
        EXPECT_EQ(panel->shipOf(kept.first), kept.second);
    EXPECT_EQ(carrying().size(), before.size() + 1);
    // No ship is on two buttons and none at sea is left unplaced.
    std::vector<ShipModel*> seen;
    for (KvButton* button : carrying()) {
        ShipModel* ship = panel->shipOf(button);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), ship), 0);
        seen.push_back(ship);
    }
    for (ShipModel* ship : ShipModelList::instance()->ships())
        EXPECT_EQ(ship->placed, 1) << ship->id;
}

TEST_F(TributePanelTest, AReloadHidesTheTipAndEmptiesTheButtonsFirst) {
    seaOfThree();
    ASSERT_NE(open(), nullptr);
    KvButton* tapped = carrying()[0];
    panel->onButtonClick(tapped);
    drain();
    ASSERT_TRUE(panel->getTip()->isVisible());
    panel->onLoadOver();
    // Before the answer: no button holds a ship the model has just let go.
    EXPECT_FALSE(panel->getTip()->isVisible());
    EXPECT_TRUE(carrying().empty());
    for (KvButton* button : panel->shipButtons())
        EXPECT_EQ(button->getUserData(), nullptr);
    drain();
    EXPECT_EQ(carrying().size(), 3u); // the demo world's own sea now
}

TEST_F(TributePanelTest, TipsOpenForTheAwaitedShipOnlyAndARobberyGoesToTheDelegate) {
    seaOfThree();
    ASSERT_NE(open(), nullptr);
    struct Scene : KvTributePanelDelegate {
        std::vector<std::pair<char, int>> robs;
        void onRobberyFight(int uid) override { robs.emplace_back('u', uid); }
        void onRobberyNpcFight(int id) override { robs.emplace_back('n', id); }
    } scene;
    KvButton* npc = nullptr;
    KvButton* player = nullptr;
    for (KvButton* button : carrying()) {
        ShipModel* ship = panel->shipOf(button);
        if (ship->kind == ShipModel::Npc) npc = button;
        if (ship->id == 201) player = button;
    }
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(player, nullptr);
    panel->onButtonClick(player);
    drain();
    ASSERT_NE(panel->getTip(), nullptr);
    EXPECT_EQ(panel->getTip()->getShip(), panel->shipOf(player));
    // The owner's name is known now.
    EXPECT_EQ(player->getTitleLabel()->getString(), "Wei");
    ASSERT_TRUE(panel->getTip()->getRobberyButton()->isVisible());
    // Without a delegate the robbery button does nothing.
    panel->onButtonClick(panel->getTip()->getRobberyButton());
    panel->setDelegate(&scene);
    panel->onButtonClick(panel->getTip()->getRobberyButton());
    panel->onButtonClick(npc);
    drain();
    EXPECT_EQ(requestsTo("ship/selectEscortNpc").size(), 1u);
    EXPECT_NE(requestsTo("ship/selectEscortNpc")[0].body.find("id=91"), std::string::npos);
    panel->onButtonClick(panel->getTip()->getRobberyButton());
    EXPECT_EQ(scene.robs, (std::vector<std::pair<char, int>>{{'u', 201}, {'n', 91}}));
    panel->setDelegate(nullptr);

    // A tip answer for a ship that left meanwhile opens no tip.
    panel->getTip()->hide();
    panel->onButtonClick(player);
    ShipModel* leaving = panel->shipOf(player);
    panel->shipOf(player);
    player->setUserData(nullptr);
    ShipModelList::instance()->removeShip(leaving);
    drain();
    EXPECT_FALSE(panel->getTip()->isVisible());
}

TEST_F(TributePanelTest, OnExitThePanelLetsGoOfTheSharedTipAndTheModel) {
    seaOfThree();
    ASSERT_NE(open(), nullptr);
    panel->onButtonClick(carrying()[0]);
    drain();
    ASSERT_NE(KvTipPanel::sharedPanel(), nullptr);
    ASSERT_EQ(KvTipPanel::sharedPanel()->getShownTip(), panel->getTip());
    panel->removeFromParent();
    EXPECT_EQ(KvTipPanel::sharedPanel()->getShownTip(), nullptr);
    EXPECT_EQ(panel->getTip()->getRobberyButton()->m_delegate, nullptr);
    EXPECT_EQ(ShipModelList::instance()->listener(), nullptr);
    // Another screen's listener stays.
    struct Other : ShipModelListDelegate {
    } other;
    m_scene->addChild(panel);
    ShipModelList::instance()->escortNpc(&other);
    panel->removeFromParent();
    EXPECT_EQ(ShipModelList::instance()->listener(), &other);
    ShipModelList::instance()->destroy(&other);
    drain();
}

TEST_F(TributePanelTest, TheCoolDownButtonTellsThePriceOrThatThereIsNone) {
    escortPage(1, 0, "[]", 1, 1, now() - 100);
    npcPage("\"0\"");
    ASSERT_NE(open(), nullptr);
    // 600 s of cool-down from 100 s ago: 9 minutes, rounded up.
    panel->onButtonClick(panel->getCoolButton());
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTag(), KvTributePanel::kCoolDialogTag);
    const int left = ShipModelList::instance()->coolingEnd() - now();
    EXPECT_NE(openDialogs()[0]->getText().find(std::to_string((left + 59) / 60)), std::string::npos)
        << openDialogs()[0]->getText();
    openDialogs()[0]->onButtonIndex(1);
    drain();
    EXPECT_TRUE(requestsTo("ship/finishCool").empty());
    eng::TestKit::step(30);
    panel->onButtonClick(panel->getCoolButton());
    openDialogs()[0]->onButtonIndex(0);
    drain();
    EXPECT_EQ(requestsTo("ship/finishCool").size(), 1u);
    EXPECT_EQ(panel->getCoolLabel()->getString(), "0分");
    eng::TestKit::step(30);
    // No cool-down: a message box.
    escortPage(1, 0, "[]", 1, 1, 0);
    npcPage("\"0\"");
    panel->onLoadOver();
    drain();
    panel->onButtonClick(panel->getCoolButton());
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getText(), "当前没有抢夺冷却");
}

TEST_F(TributePanelTest, TakeOpensTheSelectionWhoseEscortSailsTheOwnShip) {
    ASSERT_NE(open(), nullptr);
    panel->onButtonClick(panel->getTakeButton());
    KvTributeSelShip* sel = panel->getSelShip();
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->getSelectedIndex(), 0);
    // A sea poll took the model's listener: the call's answer still reaches the selection.
    sel->onButtonClick(sel->getCallButton());
    ShipModelList::instance()->escortNpc(panel);
    drain();
    EXPECT_EQ(sel->getSelectedIndex(), 4);
    EXPECT_FALSE(sel->getCallButton()->isEnable());
    sel->onButtonClick(sel->getBeginButton());
    eng::TestKit::step();
    drain();
    EXPECT_EQ(requestsTo("ship/startEscort").size(), 1u);
    EXPECT_EQ(panel->getSelShip(), nullptr);
    ShipModel& own = ShipModelList::instance()->ownShip();
    EXPECT_EQ(own.placed, 1);
    EXPECT_EQ(own.typeId, 5);
    KvButton* button = panel->getOwnButton();
    EXPECT_NEAR(button->getPositionX(), 0.0f, 0.01f);
    EXPECT_EQ(panel->getEscortLeftLabel()->getString(), "2次");
    EXPECT_EQ(panel->getOwnMinutesLabel()->getString(),
              std::to_string((own.localEndTime - now()) / 60) + "分");
}

TEST_F(TributePanelTest, ANewShipPushTakesTheFirstFreeButtonAndBadPushesChangeNothing) {
    escortPage(1, 0, "\"0\"");
    npcPage("\"0\"");
    ASSERT_NE(open(), nullptr);
    for (const char* text : {"", "1:2", "1:2:x", "a:2:3", "1:2:3:4", "1::3"}) {
        panel->newShipEnter(text);
        EXPECT_TRUE(ShipModelList::instance()->ships().empty()) << text;
    }
    panel->newShipEnter(nullptr);
    // The player's own ship and one already arrived stay out.
    panel->newShipEnter(("101:2:" + n(now() + 600)).c_str());
    panel->newShipEnter(("555:2:" + n(now() - 600)).c_str());
    EXPECT_TRUE(ShipModelList::instance()->ships().empty());
    panel->newShipEnter(("556:2:" + n(now() + 600)).c_str());
    ASSERT_EQ(carrying().size(), 1u);
    EXPECT_EQ(carrying()[0], panel->shipButtons()[0]);
    EXPECT_GE(carrying()[0]->getPositionX(), 0.0f);
}

TEST_F(TributePanelTest, TheStripOpensByThreePointsAFrame) {
    ASSERT_NE(open(false), nullptr);
    const float full = 145; // the sample "tribute_msgbg.png": 290 pixels at the sheet's double scale
    ASSERT_NE(panel->getStrip(), nullptr);
    const float start = panel->getStrip()->getContentSize().width;
    eng::TestKit::step();
    EXPECT_FLOAT_EQ(panel->getStrip()->getContentSize().width, std::min(full, start + 3));
    eng::TestKit::step(120);
    EXPECT_FLOAT_EQ(panel->getStrip()->getContentSize().width, full);
    EXPECT_TRUE(panel->isStripOpen());
}

TEST_F(TributePanelTest, AZeroMinuteTypeSailsForAMinuteAndCountersStopAtZero) {
    // Type 6 has no minutes at sea; five escorts and six robberies exceed the day's three and four.
    escortPage(6, now() + 30, "[\"201:6:" + n(now() + 30) + ":" + n(now() - 30) + ":0\"]", 5, 6);
    npcPage("\"0\"");
    ASSERT_NE(open(false), nullptr);
    panel->onLoadOver();
    drain();
    ShipModel& own = ShipModelList::instance()->ownShip();
    const float expected = static_cast<float>(60 + now() - own.localEndTime) * winWidth() / 60;
    EXPECT_NEAR(panel->getOwnButton()->getPositionX(), expected, winWidth() / 60 * 2);
    EXPECT_EQ(panel->getEscortLeftLabel()->getString(), "0次");
    EXPECT_EQ(panel->getRobLeftLabel()->getString(), "0次");
    ASSERT_EQ(carrying().size(), 1u);
    KvButton* sea = carrying()[0];
    EXPECT_FLOAT_EQ(panel->shipOf(sea)->speed, 1.0f);
    const float x = sea->getPositionX();
    eng::TestKit::step();
    EXPECT_GT(sea->getPositionX(), x);
}
