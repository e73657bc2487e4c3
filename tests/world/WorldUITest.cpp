// The world HUD against the stand-in: the player's figures and the action bar (its cap of 0 too), the
// action purchase with and without "bnobuy", the conquest count, the post prop's heal of an own city,
// and the war props: grids up to the VIP allowance, purchase, a new draw, a use found by its grid, a
// refused use, targeting, and the active effects.
#include "WorldNetFixture.h"

#include "ui/KvCheckBox.h"
#include "ui/KvMessageTip.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "world/CityLayer.h"
#include "world/CountryPropBuffRender.h"
#include "world/CountryPropBuffTip.h"
#include "world/CountryPropTip.h"
#include "world/HpTimeContainer.h"
#include "world/MoveTimeContainer.h"
#include "world/PropItem.h"
#include "world/PropListDelegate.h"
#include "world/PropListNode.h"
#include "world/PropNode.h"
#include "world/PropReplies.h"
#include "world/WorldArt.h"
#include "world/WorldHelpPanel.h"
#include "world/WorldImageLayer.h"
#include "world/WorldTilteTip.h"
#include "world/WorldUI.h"

#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace KvWorldTest {
namespace {

using Korvane::PropItem;
using Korvane::WorldScene;
using Korvane::WorldUI;

// Loads the world map against prepared server replies, operates its HUD, and checks what is shown,
// what is sent and what the player's state becomes. A test enters through enterHud, presses a
// button by way of its delegate, accepts the dialog with confirm and lets settle bring the reply
// in before it reads labels, grids and routes. A reply has to be prepared before the step that
// sends its request: before confirm where the HUD asks first, before the tap where it does not.
// Player state and settings live in singletons shared by all tests, so whatever a test changes
// there must be put back.
class WorldUITest : public WorldNetFixture {
protected:
    // The VIP level fixes the length of the grid list: grids not yet owned are shown locked up to
    // five, so tests may tap index 3 or 4 while owning only two.
    void SetUp() override {
        WorldNetFixture::SetUp();
        Korvane::UserData::instance()->reloadSheets();
        Korvane::UserData::instance()->setVipLv(1); // five prop grids
    }
    // The setting sits in a singleton that outlives the test. Left on, it would make the next
    // test's purchase skip the dialog that test waits for.
    void TearDown() override {
        Korvane::SetFile::instance()->bnobuy = false;
        WorldNetFixture::TearDown();
    }
    // Grids are written as id:used entries joined by a bar, so "3:1|1:0" is a used prop 3 followed
    // by an unused prop 1. The HUD's replies are prepared before the world is entered, because it
    // asks for them while loading. Reading the routes at the end discards those loading requests,
    // so a later route check sees just what the test itself caused.
    WorldUI* enterHud(const std::string& grids = "3:0|1:0", const std::string& effects = "") {
        answerHud(grids, effects);
        WorldScene* world = enter(1);
        allRoutes();
        return world->getHud();
    }
    // Calls the delegate directly, so neither touch handling nor the button's visibility plays a
    // part. A failed ASSERT leaves this helper but not the calling test, which runs on to its next
    // line.
    static void press(Korvane::KvButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->m_delegate, nullptr);
        button->m_delegate->onButtonClick(button);
    }
    // The index counts from 0 over owned and locked grids alike and is not range-checked here; the
    // list must already hold that many items.
    static void tapGrid(WorldUI* hud, int index) {
        press(hud->getPropNode()->getList()->getItems()[static_cast<std::size_t>(index)]->getButton());
    }
    // Gives the body of the first request on the route, or an empty text if none was sent. A
    // search in the empty text finds nothing, so a missing request fails the caller's check too.
    std::string bodyOf(const std::string& route) {
        for (const devserver::GameRequest& r : game.requests())
            if (r.route == route) return r.body;
        return "";
    }
    // Button 0 is the accepting one; the clear-move test below uses 1 to decline.
    static void confirm() {
        Korvane::KvDialog* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->onButtonIndex(0);
        eng::TestKit::step();
    }
};

TEST_F(WorldUITest, TheHudShowsThePlayersFiguresAndAnActionBarClampedToItsCap) {
    WorldUI* hud = enterHud();
    EXPECT_EQ(hud->getActionCap(), 30);
    EXPECT_EQ(hud->getFeatsLabel()->getString(), "300");
    EXPECT_EQ(hud->getMedalLabel()->getString(), "40");
    EXPECT_EQ(hud->getActionLabel()->getString(), "25/30");
    EXPECT_EQ(hud->getWinsLabel()->getString(), "胜场9");
    EXPECT_EQ(hud->getConquestLabel()->getString(), "2");
    EXPECT_EQ(hud->getGoldLabel()->getString(), "120");
    EXPECT_TRUE(hud->getInfoNode()->isVisible());
    // A full bar's fill is 10 narrower than the bar itself, the same margin that turns a width of
    // 80 into 70 in the next test.
    const float full = hud->getActionBar()->getContentSize().width - 10;
    // At 25 of 30 the fill is five sixths of its full width. The buy button goes as soon as the
    // cap is reached, and 45 points draw no wider than 30 do.
    const struct {
        int action;
        bool buy;
        float fill;
    } cases[] = {{25, true, full * 25 / 30}, {30, false, full}, {45, false, full}, {0, true, 0}};
    for (const auto& c : cases) {
        Korvane::UserData::instance()->setAction(c.action);
        // Setting the points changes only the player's state; this call brings the bar and button
        // into line with it.
        hud->onUserInfoUpdate();
        EXPECT_EQ(hud->getBuyButton()->isVisible(), c.buy) << c.action;
        EXPECT_NEAR(hud->getActionFill()->getContentSize().width, c.fill, 1e-3) << c.action;
    }
    EXPECT_EQ(hud->getCityCountTipContent(), "今日还可攻占2座城池");
}

TEST_F(WorldUITest, AnActionCapOfZeroOrNoneLeavesTheBarEmpty) {
    // With a width of 80 the fill can reach 70: 15 of 30 gives 35, 40 is held to the cap and gives
    // 70, and -5 gives 0. The cap is the divisor, so caps of 0 and below need an answer of their
    // own, an empty bar.
    const struct {
        int action;
        int cap;
        float width;
    } cases[] = {{25, 0, 0}, {0, 0, 0}, {25, -3, 0}, {15, 30, 35}, {40, 30, 70}, {-5, 30, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(WorldUI::actionFillWidth(80, c.action, c.cap), c.width) << c.action << "/" << c.cap;
}

TEST_F(WorldUITest, ActionPointsAreBoughtAfterAskingUnlessBnobuyIsOn) {
    // Each pass loads a world of its own, first with the question and then without it.
    for (bool nobuy : {false, true}) {
        WorldUI* hud = enterHud();
        Korvane::SetFile::instance()->bnobuy = nobuy;
        answer("country/doBuyAction", ok("\"country|dobuyaction\":{\"action\":\"30\"}"));
        press(hud->getBuyButton());
        if (!nobuy) {
            // Nothing may be sent while the question is still open; the request belongs to the OK.
            EXPECT_TRUE(allRoutes().empty());
            ASSERT_NE(shownDialog(), nullptr);
            // use_num 1: the second purchase of the day costs 10 gold.
            EXPECT_EQ(shownDialog()->getText(), "购买10点行动力，花费10元宝？");
            confirm();
        }
        settle();
        EXPECT_EQ(allRoutes(), std::vector<std::string>{"country/doBuyAction"}) << nobuy;
        EXPECT_EQ(Korvane::UserData::instance()->getAction(), 30);
        EXPECT_EQ(Korvane::UserData::instance()->getUseNum(), 2);
        // The purchase brought the points to 30, which is the cap, so there is nothing left to
        // buy.
        EXPECT_FALSE(hud->getBuyButton()->isVisible());
        // An empty scene takes over first, so the world is no longer running when it is released.
        // The use count then goes back to 1, since the purchase raised it to 2 and the next pass
        // expects to see it arrive at 2 again.
        eng::TestKit::runScene(eng::Scene::create());
        WorldScene::releasescene();
        settle();
        Korvane::UserData::instance()->setUseNum(1);
    }
}

TEST_F(WorldUITest, ThePostPropHealsAnOwnCityAfterAskingAndHidesWhenUsedUp) {
    WorldUI* hud = enterHud();
    WorldScene* world = WorldScene::current();
    EXPECT_TRUE(hud->getPostNode()->isVisible());
    EXPECT_EQ(hud->getPostLabel()->getString(), "1");
    // While the post prop is selected, a click on a city means healing it. The back and help
    // buttons give way to a hint until the use is over.
    hud->setPostPropSelected(true);
    EXPECT_FALSE(hud->getBack()->isVisible());
    EXPECT_FALSE(hud->getHelpButton()->isVisible());
    ASSERT_NE(hud->getPostHint(), nullptr);
    world->getMapLayer()->getCityLayer()->click(2);
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), "对Northford使用驻守令，恢复100点城防？");
    answer("country/addCityHp", ok("\"country|addcityhp\":{\"is_ok\":\"1\"}"));
    confirm();
    settle();
    EXPECT_NE(bodyOf("country/addCityHp").find("&id=2"), std::string::npos);
    EXPECT_FALSE(hud->postPropSelected());
    EXPECT_EQ(hud->getPostHint(), nullptr);
    EXPECT_TRUE(hud->getBack()->isVisible());
    EXPECT_EQ(Korvane::UserData::instance()->getPostNum(), 0);
    EXPECT_FALSE(hud->getPostNode()->isVisible());
    // The click on city 2 must not linger as the map's chosen city once the heal is done.
    EXPECT_EQ(world->getMapLayer()->getCityLayer()->click_city(), 0);
}

TEST_F(WorldUITest, GridsFillUpToTheVipAllowanceAndAnEmptyTextMakesNoPhantomGrid) {
    WorldUI* hud = enterHud("3:1|1:0");
    Korvane::PropListNode* list = hud->getPropNode()->getList();
    ASSERT_EQ(hud->getProps().size(), 2u);
    // Two grids are owned and three locked ones fill the list up to the VIP allowance. The data
    // list keeps just the owned ones.
    ASSERT_EQ(list->getItems().size(), 5u);
    EXPECT_TRUE(list->getItems()[0]->used());
    EXPECT_EQ(list->getItems()[0]->getPicture()->getColor(), eng::Color3B(166, 166, 166));
    EXPECT_FALSE(list->getItems()[1]->used());
    EXPECT_TRUE(list->getItems()[2]->isLocked());
    EXPECT_EQ(list->getItems()[2]->getPicture(), nullptr);
    // Grids run downwards 32 points apart, so index 4 sits at 4 * -32 = -128.
    EXPECT_EQ(list->getItems()[4]->getPositionY(), -128);

    EXPECT_TRUE(Korvane::decodePropGrids("").empty());
    // Only the first two entries are whole. The third has no id, the fourth no used flag, and the
    // closing bar leaves an empty fifth; each of these is dropped instead of becoming a grid.
    EXPECT_EQ(Korvane::decodePropGrids("12:1|7:2|:1|5|").size(), 2u);
    // Only a flag of 1 counts as used; the 2 in "7:2" reads as unused.
    EXPECT_FALSE(Korvane::decodePropGrids("12:1|7:2")[1].used);
}

TEST_F(WorldUITest, MoreGridsThanTheScreenHoldsShowThoseItCanAndAUseStillMarksItsGrid) {
    std::string grids;
    for (int i = 0; i < 10000; ++i)
        grids += std::string(i ? "|" : "") + "3:0";
    WorldUI* hud = enterHud(grids);
    Korvane::PropListNode* list = hud->getPropNode()->getList();
    ASSERT_EQ(hud->getProps().size(), 10000u);
    // 32 points apart on a 320-point window: the eleven that start on it.
    ASSERT_EQ(list->getItems().size(), 11u);
    tapGrid(hud, 10);
    ASSERT_NE(hud->getPropTip(), nullptr);
    press(hud->getPropTip()->useButton);
    answer("props/useProps", ok("\"props|useprops\":{\"is_ok\":\"1\"}"));
    confirm();
    settle();
    // The server counts grids from 1, so index 10 goes out as num=11. The id and c_id stay 0
    // because this prop has no target.
    EXPECT_NE(bodyOf("props/useProps").find("&num=11&id=0&c_id=0"), std::string::npos);
    // The use is booked twice, in the HUD's data and on the shown item. The two lists differ in
    // length here, 10000 against 11, but share their indices.
    EXPECT_TRUE(hud->getProps()[10].used);
    EXPECT_TRUE(list->getItems()[10]->used());
}

TEST_F(WorldUITest, SelectingAGridByIndexTellsTheDelegateOnceAndIgnoresIndicesOutOfRange) {
    // Records each item the list reports. The pointers are borrowed from the list and serve for
    // comparison only.
    struct Heard : Korvane::PropListDelegate {
        void onPropListDelegateListSel(Korvane::PropItem* item) override { items.push_back(item); }
        std::vector<Korvane::PropItem*> items;
    } heard;
    WorldUI* hud = enterHud("3:0|1:0");
    Korvane::PropListNode* list = hud->getPropNode()->getList();
    ASSERT_EQ(list->getItems().size(), 5u);
    list->m_delegate = &heard;
    // With five items the valid indices are 0 to 4, so 5 is the first one past the end. A rejected
    // index leaves the selection at -1, meaning none.
    for (int outside : {-1, 5, 99})
        list->setSelectIndex(outside);
    EXPECT_TRUE(heard.items.empty());
    EXPECT_EQ(list->getSelectedIndex(), -1);
    EXPECT_EQ(list->selectItem(), nullptr);
    list->setSelectIndex(1);
    // Selecting the same index again is silent, hence one report for two calls.
    list->setSelectIndex(1);
    ASSERT_EQ(heard.items.size(), 1u);
    EXPECT_EQ(heard.items[0], list->getItems()[1]);
    EXPECT_EQ(list->selectItem(), list->getItems()[1]);
    // A rebuild keeps the index: the new item there is the selection, and selecting it tells again.
    list->show(hud->getProps());
    EXPECT_EQ(list->getSelectedIndex(), 1);
    EXPECT_EQ(list->selectItem(), list->getItems()[1]);
    list->setSelectIndex(1);
    // The rebuild put a new item at index 1, so the selection counts as new although the index is
    // the same. Only the number of reports is checked, as the first recorded pointer belongs to
    // the list before the rebuild.
    EXPECT_EQ(heard.items.size(), 2u);
    // The recorder is a local that ends with this test while the list may live on until TearDown,
    // so the HUD is made the delegate again.
    list->m_delegate = hud;
}

TEST_F(WorldUITest, AnEmptyGridIsBoughtAtTheNextGridsPriceAndADrawAskedFirst) {
    WorldUI* hud = enterHud("3:0|1:0");
    // Any locked grid can be tapped. The price follows the number owned, not the index tapped, and
    // the purchase opens index 2, the next in line.
    tapGrid(hud, 3);
    ASSERT_NE(shownDialog(), nullptr);
    // Two grids owned: the third costs 100.
    EXPECT_EQ(shownDialog()->getText(), "花费100元宝开启一个道具格？");
    answer("props/buyGrid", ok("\"props|buygrid\":{\"is_ok\":\"1\",\"props_ids\":\"3:0|1:0|2:0\"}"));
    confirm();
    settle();
    EXPECT_EQ(allRoutes(), std::vector<std::string>{"props/buyGrid"});
    EXPECT_EQ(hud->getProps().size(), 3u);
    EXPECT_FALSE(hud->getPropNode()->getList()->getItems()[2]->isLocked());

    Korvane::SetFile::instance()->bnobuy = true;
    // With the setting on, the tap itself sends the request, so the reply has to be ready
    // beforehand. The refusal carries an empty grid text, which must not wipe out the three grids
    // already owned.
    answer("props/buyGrid", ok("\"props|buygrid\":{\"is_ok\":\"0\",\"props_ids\":\"\"}"));
    tapGrid(hud, 4);
    settle();
    EXPECT_EQ(allRoutes(), std::vector<std::string>{"props/buyGrid"});
    EXPECT_EQ(hud->getProps().size(), 3u);

    answer("props/refreshProps",
           ok("\"props|refreshprops\":{\"is_ok\":\"1\",\"props_ids\":\"1:0|1:0|3:0\"}"));
    // A new draw is asked about even though bnobuy is still on; the setting covers the grid
    // purchase but not this.
    press(hud->getPropNode()->getRefreshButton());
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), "花费20元宝重新抽取道具？");
    confirm();
    settle();
    EXPECT_EQ(allRoutes(), std::vector<std::string>{"props/refreshProps"});
    EXPECT_EQ(hud->getProps()[2].id, 3);
}

TEST_F(WorldUITest, AUseMarksTheGridItWasSentForNotTheOneSelectedSince) {
    // Grids 1 and 2 hold the same prop, so its id cannot tell them apart; only the grid number the
    // request was sent with can.
    WorldUI* hud = enterHud("1:0|3:0|3:0");
    Korvane::PropListNode* list = hud->getPropNode()->getList();
    tapGrid(hud, 2);
    ASSERT_NE(hud->getPropTip(), nullptr);
    press(hud->getPropTip()->useButton);
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), "确定使用Swift Banner？");
    answer("props/useProps", ok("\"props|useprops\":{\"is_ok\":\"1\"}"));
    // The effect list travels as a JSON text inside a JSON string, hence the doubled escaping.
    // Effect 1 has two times left and effect 2 has none, so only the first is kept and the count
    // shows 1.
    always("props/getPropsEffect",
           ok("\"props|getpropseffect\":{\"effectInfo\":\"[{\\\"effect_id\\\":\\\"1\\\",\\\"addition\\\":"
              "\\\"15\\\","
              "\\\"remain_times\\\":\\\"2\\\"},{\\\"effect_id\\\":\\\"2\\\",\\\"addition\\\":\\\"5\\\","
              "\\\"remain_times\\\":\\\"0\\\"}]\"}"));
    confirm();
    // Another grid is tapped before the reply arrives.
    tapGrid(hud, 1);
    eng::TestKit::step();
    settle();
    settle();
    EXPECT_NE(bodyOf("props/useProps").find("&num=3&id=0&c_id=0"), std::string::npos);
    EXPECT_TRUE(list->getItems()[2]->used());
    EXPECT_TRUE(hud->getProps()[2].used);
    EXPECT_FALSE(list->getItems()[1]->used());
    EXPECT_FALSE(hud->getProps()[1].used);
    ASSERT_EQ(hud->getEffects().size(), 1u);
    EXPECT_TRUE(hud->getEffectsNode()->isVisible());
    EXPECT_EQ(hud->getEffectsLabel()->getString(), "1");
    // A used grid does nothing when tapped.
    if (hud->getPropTip()) hud->getPropTip()->onClose();
    // Gives a closed tip the frames it needs to go away; otherwise the check below could find the
    // old tip and not one opened by the tap.
    eng::TestKit::step(30);
    tapGrid(hud, 2);
    EXPECT_EQ(hud->getPropTip(), nullptr);
}

TEST_F(WorldUITest, ARefusedUseShowsTheServersTextAndMarksNothing) {
    WorldUI* hud = enterHud("3:0");
    tapGrid(hud, 0);
    press(hud->getPropTip()->useButton);
    answer("props/useProps", "{\"state\":\"0\",\"reportMsg\":\"too late\"}");
    confirm();
    settle();
    // A grid is marked on the server's consent, not on the tap, so a refusal has nothing to undo.
    EXPECT_FALSE(hud->getProps()[0].used);
    EXPECT_FALSE(hud->getPropNode()->getList()->getItems()[0]->used());
    ASSERT_NE(Korvane::KvMessageTip::sharedTip(), nullptr);
    EXPECT_EQ(Korvane::KvMessageTip::sharedTip()->getLabel()->getString(), "too late");
}

TEST_F(WorldUITest, ATargetedPropIsSelectedAndASecondTapClearsIt) {
    WorldUI* hud = enterHud("2:0|3:0");
    tapGrid(hud, 0);
    ASSERT_NE(hud->getPropTip(), nullptr);
    press(hud->getPropTip()->useButton);
    eng::TestKit::step(30);
    // A prop that needs a target sends nothing on use. It stays selected, with the refresh button
    // hidden, until a target is chosen or the grid is tapped again.
    EXPECT_TRUE(allRoutes().empty());
    ASSERT_NE(hud->getTargetSelection(), nullptr);
    EXPECT_TRUE(hud->getTargetSelection()->isSelected());
    EXPECT_FALSE(hud->getPropNode()->getRefreshButton()->isVisible());
    tapGrid(hud, 0);
    EXPECT_EQ(hud->getTargetSelection(), nullptr);
    EXPECT_FALSE(hud->getPropNode()->getList()->getItems()[0]->isSelected());
    EXPECT_TRUE(hud->getPropNode()->getRefreshButton()->isVisible());
    // The second tap only cancels; it must not open the prop's tip again.
    EXPECT_EQ(hud->getPropTip(), nullptr);
}

TEST_F(WorldUITest, TheEffectsTipListsTheActiveEffectsWithTheirStrength) {
    Korvane::PropEffectData effect;
    effect.effect_id = 1;
    effect.addition = 15;
    effect.remain_times = 2;
    Korvane::CountryPropBuffTip* tip = Korvane::CountryPropBuffTip::create({effect});
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->getRows().size(), 1u);
    EXPECT_EQ(tip->getRows()[0]->getDescription()->getString(), "Attack raised.");
    EXPECT_EQ(tip->getRows()[0]->getRemain()->getString(), "剩余2次");
    // Having no effects is a valid state: the tip is still created, just without rows.
    Korvane::CountryPropBuffTip* empty = Korvane::CountryPropBuffTip::create({});
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getRows().empty());
}

TEST_F(WorldUITest, HelpShowsTheWorldsHelpFileAndTheFlagTipTheWaitToChangeCountry) {
    WorldUI* hud = enterHud();
    press(hud->getHelpButton());
    Korvane::WorldHelpPanel* help = nullptr;
    Korvane::WorldTilteTip* tip = nullptr;
    // The help panel and the flag tip hang directly under the running scene, so looking through
    // its immediate children is enough.
    for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
        if (auto* panel = dynamic_cast<Korvane::WorldHelpPanel*>(child)) help = panel;
    ASSERT_NE(help, nullptr);
    // A result of 0 from rfind limited to position 0 means the text starts with these words.
    EXPECT_EQ(help->getLabel()->getString().rfind("The national war", 0), 0u);
    // Scrolled to the top the arrow tells of more below; at the bottom end (offset 0) it goes.
    EXPECT_TRUE(help->getArrow()->isVisible());
    help->onScrollY(0);
    EXPECT_FALSE(help->getArrow()->isVisible());
    help->onScrollY(-12);
    EXPECT_TRUE(help->getArrow()->isVisible());

    Korvane::UserData* user = Korvane::UserData::instance();
    user->setShiftTime(user->getServerTime() - 5);
    EXPECT_EQ(Korvane::WorldTilteTip::getCountryTipContent(), "现在可以更换国家");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. No frame runs between setting the time and
    // reading the text, so the server clock has no chance to move on.
    user->setShiftTime(user->getServerTime() + 3725);
    EXPECT_EQ(Korvane::WorldTilteTip::getCountryTipContent(), "01:02:05后可以更换国家");
    press(hud->getFlagButton());
    for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
        if (auto* panel = dynamic_cast<Korvane::WorldTilteTip*>(child)) tip = panel;
    EXPECT_NE(tip, nullptr);
}

TEST_F(WorldUITest, TheHudStateShowsTheConquestNodeAndTheBackButtonByItsBits) {
    WorldUI* hud = enterHud();
    // Bit 1 stands for the conquest node and bit 2 for the back button. The order of the rows
    // matters: 3 shows both, and the invalid 4 and -1 after it must leave both as they are.
    const struct {
        int state;
        bool conquest;
        bool back;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true},
                 {3, true, true},   {4, true, true},  {-1, true, true}}; // outside 0 to 3 nothing changes
    for (const auto& c : cases) {
        hud->setState(c.state);
        EXPECT_EQ(hud->getConquestNode()->isVisible(), c.conquest) << c.state;
        EXPECT_EQ(hud->getBack()->isVisible(), c.back) << c.state;
    }
}

TEST_F(WorldUITest, TheClearMoveAndHitPointDialogsSendTheirCommandsOnOk) {
    WorldUI* hud = enterHud();
    const struct {
        int tag;
        const char* route;
        const char* member;
    } cases[] = {{WorldUI::kClearMoveDialog, "country/doClearMove", "country|doclearmove"},
                 {WorldUI::kGetHpDialog, "country/doGetHp", "country|dogethp"}};
    for (const auto& c : cases) {
        // Kept across the frames below, which would free the unshown box.
        Korvane::KvDialog* dialog = Korvane::KvDialog::dialogWithText("?", "Ok", "Cancel", nullptr);
        ASSERT_NE(dialog, nullptr);
        dialog->retain();
        dialog->setTag(c.tag);
        allRoutes();
        // The tag tells the HUD which command the dialog stands for. Button 1 declines, so no
        // request may follow.
        hud->onDialogButtonClick(dialog, 1);
        settle();
        EXPECT_TRUE(routes().empty()) << c.tag;
        // The answer refreshes the player's figures.
        answer(c.route, ok("\"" + std::string(c.member) + "\":{\"is_ok\":\"1\"}"));
        // The new figure is set without telling the HUD, so the label can show it only if the
        // reply triggers a refresh. Adding the tag gives the two cases different numbers, so one
        // cannot pass on the other's label.
        Korvane::UserData::instance()->setWinNum(12 + c.tag);
        hud->onDialogButtonClick(dialog, 0);
        settle();
        EXPECT_EQ(routes(), std::vector<std::string>{c.route}) << c.tag;
        EXPECT_EQ(hud->getWinsLabel()->getString(), "胜场" + std::to_string(12 + c.tag));
        EXPECT_EQ(shownDialog(), nullptr);
        // Without its member the reply shows the bad-data box.
        answer(c.route, ok("\"other\":{}"));
        hud->onDialogButtonClick(dialog, 0);
        settle();
        EXPECT_NE(shownDialog(), nullptr) << c.tag;
        // The bad-data box has to go before the next case, which expects no dialog after its good
        // reply.
        closeDialogs();
        dialog->release();
    }
}

TEST_F(WorldUITest, AfterABattleTheEffectsWithOneTimeLeftAreGone) {
    WorldUI* hud = enterHud(
        "3:0", "[{\\\"effect_id\\\":\\\"1\\\",\\\"addition\\\":\\\"15\\\",\\\"remain_times\\\":\\\"1\\\"},"
               "{\\\"effect_id\\\":\\\"2\\\",\\\"addition\\\":\\\"5\\\",\\\"remain_times\\\":\\\"2\\\"}]");
    ASSERT_EQ(hud->getEffects().size(), 2u);
    // Effects on their last time are removed at once without asking the server. The remaining ones
    // keep their count: the second effect still reads 2 afterwards, not 1.
    hud->updataPropEffectAfterWar();
    ASSERT_EQ(hud->getEffects().size(), 1u);
    EXPECT_EQ(hud->getEffects()[0].effect_id, 2);
    EXPECT_EQ(hud->getEffects()[0].remain_times, 2);
    EXPECT_TRUE(hud->getEffectsNode()->isVisible());
    EXPECT_EQ(hud->getEffectsLabel()->getString(), "1");
}

TEST_F(WorldUITest, TheTimingBoxesShowTheirTimeAndTheirButton) {
    // The frames are registered before the boxes are created, so their art can be found when they
    // are built.
    addFrame("wars_home_timing_box.png", 120, 24);
    addFrame("vipbtn_up.png", 30, 20);
    addFrame("vipbtn_down.png", 30, 20);
    addFrame(Korvane::KvButton::styleUpFrame(Korvane::HpTimeContainer::kButtonStyle), 40, 20);
    Korvane::MoveTimeContainer* move = Korvane::MoveTimeContainer::create();
    Korvane::HpTimeContainer* hp = Korvane::HpTimeContainer::create();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(hp, nullptr);
    for (Korvane::WorldTimeContainer* box : std::vector<Korvane::WorldTimeContainer*>{move, hp}) {
        EXPECT_EQ(box->getTime()->getString(), "00:00:00");
        box->setTime(3725);
        EXPECT_EQ(box->getTime()->getString(), "01:02:05");
        // A time below zero shows as zero and not as a negative clock.
        box->setTime(-4);
        EXPECT_EQ(box->getTime()->getString(), "00:00:00");
        box->setCaption("wait");
        EXPECT_EQ(box->getCaption()->getString(), "wait");
        ASSERT_NE(box->getButton(), nullptr);
        EXPECT_EQ(box->getButton()->getParent(), static_cast<eng::Node*>(box));
    }
    // The common button spaces a two-character title out.
    ASSERT_NE(hp->getButton()->getTitleLabel(), nullptr);
    std::string title = hp->getButton()->getTitleLabel()->getString();
    // Removes the padding spaces so that the title can be compared with the plain text.
    title.erase(std::remove(title.begin(), title.end(), ' '), title.end());
    EXPECT_EQ(title, Korvane::WorldArt::text("world_52"));
}

} // namespace
} // namespace KvWorldTest
