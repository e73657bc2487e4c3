// The war panels against the demo world: the log replays its battles, the feats shop draws and takes
// a card against the role's feats, the medal reward is claimed once, and the ranking and history
// come from the demo's tables.
#include "WorldNetFixture.h"

#include "DemoCountry.h"
#include "DemoWar.h"
#include "DemoWorld.h"
#include "world/FeatsShopPanel.h"
#include "world/FreatsItem.h"
#include "world/FreatsListNode.h"
#include "world/HistroyItem.h"
#include "world/HistroyItemListNode.h"
#include "world/HistroyItemPage.h"
#include "world/MedalInfoPanel.h"
#include "world/WarLogItem.h"
#include "world/WarLogListNode.h"
#include "world/WarLogPanel.h"
#include "world/WorldUI.h"

#include "engine/LabelTTF.h"

#include <gtest/gtest.h>

namespace KvWorldTest {
namespace {

// Each test drives the real panels over a demo server whose state lives in this fixture.
// GoogleTest builds a new fixture per test, so feats spent or a reward claimed in one test don't
// carry over to the next.
class DemoWarTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        for (const char* name : {"wars_lottery_front.png", "wars_award_up.png", "wars_award_down.png",
                                 "wars_award_disable.png", "officer_reward_up.png", "officer_reward_down.png",
                                 "officer_reward_invalid.png", "sale_add.png"})
            addFrame(name, 40, 40);
        // The war tables are asked first and the country tables only when they return nothing, so
        // a route known to both is answered by war. A route neither knows yields nullopt.
        game.setHandler([this](const devserver::GameRequest& request) -> std::optional<devserver::GameReply> {
            const auto form = devserver::DemoWorld::formOf(request.body);
            if (auto reply = war.answer(request.route, form, kUid, "Player")) return reply;
            if (auto reply = country.answer(request.route, form, kUid, "Player", chat)) return reply;
            return std::nullopt;
        });
    }
    // Looks only at the direct children of the running scene and returns the first of the wanted
    // type, or null when none is open. Call it after settle(), once the button press has had its
    // effect.
    template <typename Panel> static Panel* shown() {
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            if (auto* panel = dynamic_cast<Panel*>(child)) return panel;
        return nullptr;
    }
    Korvane::WorldUI* enterDemo() {
        Korvane::WorldScene* world = Korvane::WorldScene::scene();
        eng::Director::instance()->replaceScene(world);
        settle();
        settle();
        return world->getHud();
    }
    // Calls the delegate directly instead of sending a touch, so a hidden or disabled button would
    // still react. Tests that depend on a button being usable have to check that themselves.
    static void press(Korvane::KvButton* button) { button->m_delegate->onButtonClick(button); }

    devserver::DemoWar war;
    devserver::DemoCountry country;
    devserver::ChatServer chat;
};

TEST_F(DemoWarTest, TheLogHoldsEveryKindWonAndLostAndItsBattlesReplay) {
    Korvane::WorldUI* hud = enterDemo();
    ASSERT_NE(hud, nullptr);
    press(hud->getFeatureButtons()[Korvane::WorldUI::kRecordButton]);
    settle();
    Korvane::WarLogPanel* panel = shown<Korvane::WarLogPanel>();
    ASSERT_NE(panel, nullptr);
    const std::vector<Korvane::WarLogItem*>& rows = panel->getList()->getItems();
    ASSERT_EQ(rows.size(), 6u);
    int wins = 0;
    int replays = 0;
    for (Korvane::WarLogItem* row : rows) {
        // Results and replays are counted separately: three of the six rows are wins, yet four
        // offer a replay, so the replay button does not simply follow the result.
        wins += row->isWin() ? 1 : 0;
        replays += row->getReplayButton()->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(wins, 3);
    EXPECT_EQ(replays, 4);
    allRoutes();
    press(rows[0]->getReplayButton());
    settle();
    // Starting the replay takes the HUD away while the world scene itself remains current.
    EXPECT_EQ(Korvane::WorldScene::current()->getHud(), nullptr);
}

TEST_F(DemoWarTest, TheShopDrawsForItsCostAndTakesOneCard) {
    Korvane::WorldUI* hud = enterDemo();
    press(hud->getFeatureButtons()[Korvane::WorldUI::kLotteryButton]);
    settle();
    Korvane::FeatsShopPanel* shop = shown<Korvane::FeatsShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getFeatsLabel()->getString(), "120");
    press(shop->getRefreshButton());
    settle();
    // One draw costs 20 feats, 120 - 20 = 100, checked in the server's account and then on the
    // panel's label.
    EXPECT_EQ(war.featsOf(kUid), 100);
    EXPECT_EQ(shop->getFeatsLabel()->getString(), "100");
    eng::TestKit::advance(1.0f);
    press(shop->getList()->getItems()[2]->getButton());
    settle();
    EXPECT_TRUE(shop->getRefreshButton()->isEnable());
    // The third card was pressed, but the first slot is inspected: its id of 0 shows that taking
    // one card also empties a slot that was not chosen.
    EXPECT_EQ(shop->getList()->getItems()[0]->getCard().item.id, 0);
}

TEST_F(DemoWarTest, TheMedalRewardIsClaimedOnceAndTheHistoryPagesItsEntries) {
    enterDemo();
    // Sets the client's own balance to a known start, so the 500 feats of the reward give 120 +
    // 500 = 620 below.
    Korvane::UserData::instance()->setWfeats(120);
    auto* panel = new Korvane::MedalInfoPanel();
    ASSERT_TRUE(panel->init());
    panel->autorelease();
    panel->showInScene(false);
    settle();
    ASSERT_TRUE(panel->getClaimButton()->isVisible());
    press(panel->getClaimButton());
    settle();
    EXPECT_EQ(Korvane::UserData::instance()->getWfeats(), 620);
    EXPECT_FALSE(panel->getClaimButton()->isVisible());
    panel->onClose();

    Korvane::HistroyItemPage* page = Korvane::HistroyItemPage::create();
    ASSERT_NE(page, nullptr);
    Korvane::WorldScene::current()->addChild(page);
    settle();
    ASSERT_EQ(page->getList()->getItems().size(), 3u);
    // All three history entries fit on a single page.
    EXPECT_EQ(page->getPageLabel()->getString(), "1 / 1");
    EXPECT_FALSE(page->getList()->getItems()[2]->getText().empty());
}

} // namespace
} // namespace KvWorldTest
