// The world's war panels against the stand-in, opened from the HUD's buttons: the war log's rows and
// a logged battle's replay back to the map; the feats shop's cards, draw and take; the medal panel's
// rows, bonus, day and claim; both medal rankings, their colours and a ranked player's card with its
// visit (the panel and the HUD outlive the scene taking the HUD off), duel and add friend; the
// unification history's bands and pages; the unification announcement.
#include "WorldNetFixture.h"

#include "frame/KvColors.h"
#include "frame/KvDataHelper.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeLayer.h"
#include "home/KvHubSeams.h"
#include "home/KvPlayerCard.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoEx.h"
#include "model/FriendInfoList.h"
#include "model/ReportSample.h"
#include "ui/KvMessageTip.h"
#include "ui/KvTip.h"
#include "world/FeatsShopPanel.h"
#include "world/FreatsItem.h"
#include "world/FreatsListNode.h"
#include "world/HistroyAwardItem.h"
#include "world/HistroyAwardListNode.h"
#include "world/HistroyAwardPage.h"
#include "world/HistroyItem.h"
#include "world/HistroyItemListNode.h"
#include "world/HistroyItemPage.h"
#include "world/HistroyPanel.h"
#include "world/MedalInfoPanel.h"
#include "world/MedalRankPanel.h"
#include "world/ReunifyPanel.h"
#include "world/RewardItem.h"
#include "world/RewardListNode.h"
#include "world/RewardTip.h"
#include "world/WarLogItem.h"
#include "world/WarLogListNode.h"
#include "world/WarLogPanel.h"
#include "world/WarRankItem.h"
#include "world/WarRankListNode.h"
#include "world/WorldArt.h"
#include "world/WorldUI.h"

#include "battle/KvFightDelegate.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace KvWorldTest {
namespace {

using Korvane::KvButton;
using Korvane::WorldScene;
using Korvane::WorldUI;

// A node with no content of its own. The fight-layer factory installed in SetUp() returns one, so
// a test recognises a replay by comparing pointers and no battle has to be played out.
class ReplayLayer : public eng::Node {};

// The player card the union folder installs in the app: three buttons and the shown player.
class FakeCard : public Korvane::KvPlayerCard {
public:
    // Carries the buttons and the shown player on the tip itself, so FakeCard can get from a plain
    // KvTip pointer back to both by static_cast. That cast holds only for tips that came from
    // FakeCard::create().
    class Tip : public Korvane::KvTip {
    public:
        // The tip is returned autoreleased, so the caller has to add it to a parent or retain it
        // if it is to outlive the current frame.
        static Tip* make() {
            auto* tip = new Tip();
            tip->init(eng::Size(100, 60), "com_tip_body.png");
            tip->autorelease();
            // The loop variable is a reference to the array slot, so the assignment fills
            // tip->buttons. A plain pointer copy would leave the three slots null, and buttonOf()
            // and press() would find nothing.
            for (KvButton*& button : tip->buttons) {
                button = KvButton::getCommonButtonV2("b", 2, "com_click.wav");
                tip->addChild(button);
            }
            return tip;
        }
        KvButton* buttons[3] = {nullptr, nullptr, nullptr}; // visit, fight, add friend
        // Borrowed from the panel that fills the card and not owned here. Null until the first
        // setDatas().
        Korvane::FriendInfo* shown = nullptr;
    };
    // The two flags are ignored. What matters is that each button gets the panel as its delegate,
    // since press() goes through m_delegate and asserts that it is set.
    Korvane::KvTip* create(bool, bool, Korvane::KvButtonDelegate* delegate) override {
        Tip* tip = Tip::make();
        for (KvButton* button : tip->buttons)
            button->m_delegate = delegate;
        ++made;
        return tip;
    }
    void setParam(Korvane::KvTip*, bool, bool) override {}
    // Keeps the panel's own FriendInfo rather than a copy, so player() later returns the very
    // object the panel passed in. A call with null data still counts in filled but leaves v_id as
    // it was.
    void setDatas(Korvane::KvTip* card, Korvane::FriendInfo* selected, Korvane::FriendInfoEx* data) override {
        auto* tip = static_cast<Tip*>(card);
        tip->shown = selected;
        // Copies the village id from the fetched data into the selected player. A visit needs it:
        // the visit test feeds village 502 into the reply and expects the home layer to open on
        // city 502.
        if (selected && data && data->info) selected->v_id = data->info->v_id;
        ++filled;
    }
    // Matches by pointer against the fixed order visit, fight, add friend. The tests press the
    // same indices directly, so reordering the array means changing this method and those presses
    // together. A button from elsewhere gives None.
    Button buttonOf(Korvane::KvTip* card, KvButton* button) override {
        auto* tip = static_cast<Tip*>(card);
        if (button == tip->buttons[0]) return Button::Visit;
        if (button == tip->buttons[1]) return Button::Fight;
        if (button == tip->buttons[2]) return Button::AddFriend;
        return Button::None;
    }
    Korvane::FriendInfo* player(Korvane::KvTip* card) override { return static_cast<Tip*>(card)->shown; }
    // Counts cards built, while filled counts players put on a card. Showing two players on one
    // reused card therefore reads as made 1 and filled 2.
    int made = 0;
    int filled = 0;
};

// Base of the panel tests. It plugs a player card and a fight-layer factory into process-wide
// slots, then offers helpers that press buttons through their delegates, find the open panel in
// the scene and read back what was sent to the game server.
class WarPanelsTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        for (const char* name :
             {"wars_lottery_front.png", "wars_award_up.png", "wars_award_down.png", "wars_award_disable.png",
              "officer_reward_up.png", "officer_reward_down.png", "officer_reward_invalid.png",
              "wars_check.png", "wars_prestige_daily1.png", "wars_prestige_daily2.png",
              "wars_prestige_daily3.png", "com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png",
              "sale_add.png", "com_op_talent_small.png", "wars_home_Back_icon.png",
              "wars_lottery_cargbg.png"})
            addFrame(name, 40, 40);
        // The slot receives the address of a fixture member, so it has to be emptied again in
        // TearDown() before m_card is destroyed.
        Korvane::KvPlayerCard::slot().install(&m_card);
        // The lambda captures this, so it must not stay installed beyond the test. It ignores the
        // fight delegate it is given, which means a replay never reports its own end; a test that
        // wants the map back calls onFightClose() on the world itself.
        Korvane::KvHubSeams::fightLayers().install(Korvane::KvHubSeams::kFightLayer,
                                                   [this](int, Korvane::KvFightDelegate*) -> eng::Node* {
                                                       m_replay = new ReplayLayer();
                                                       m_replay->init();
                                                       return m_replay;
                                                   });
    }
    // Undoes the installs while the fixture is still alive, because both slots would otherwise
    // keep pointers into a destroyed object. The friend list is a singleton too, so its listener
    // is cleared to keep a later test from notifying something that belonged to this one. The base
    // teardown comes last.
    void TearDown() override {
        Korvane::KvPlayerCard::slot().install(nullptr);
        Korvane::KvHubSeams::fightLayers().install(Korvane::KvHubSeams::kFightLayer, nullptr);
        Korvane::FriendInfoList::instance()->listener = nullptr;
        WorldNetFixture::TearDown();
    }
    // Returns the body of the first request on that route. A test that sends the same route twice
    // has to call allRoutes() in between, or it reads the older body again. With no match the
    // result is empty, so a search for a parameter in it finds nothing and the expectation fails.
    std::string bodyOf(const std::string& route) {
        for (const devserver::GameRequest& r : game.requests())
            if (r.route == route) return r.body;
        return "";
    }
    // Answers whether the route was requested at all, which bodyOf() can't tell apart from a
    // request with an empty body.
    bool sent(const std::string& route) {
        for (const devserver::GameRequest& r : game.requests())
            if (r.route == route) return true;
        return false;
    }
    // Calls the delegate directly and checks neither visibility nor the enabled state, so a test
    // can also press a hidden button to see that the panel itself holds its limits. A failed
    // ASSERT here leaves only this helper; the calling test carries on.
    static void press(KvButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->m_delegate, nullptr);
        button->m_delegate->onButtonClick(button);
    }
    // The panel of that kind shown in the running scene, or null.
    template <typename Panel> static Panel* shown() {
        // Looks at the scene's direct children only and takes the first of the wanted type. A null
        // result is how the tests see that a panel has closed, and with two panels of one type
        // open the later child would not be found.
        eng::Node* scene = eng::Director::instance()->getRunningScene();
        for (eng::Node* child : scene->getChildren())
            if (auto* panel = dynamic_cast<Panel*>(child)) return panel;
        return nullptr;
    }
    // allRoutes() runs after the scene is up, so the requests of entering the world don't mix with
    // those a test is about to check. The returned pointer is for use while the scene still holds
    // this HUD; a visit or a replay takes it off.
    WorldUI* enterHud() {
        WorldScene* world = enter(1);
        allRoutes();
        return world->getHud();
    }
    // The index is one of WorldUI's button constants. There is no range check here.
    static KvButton* feature(WorldUI* hud, std::size_t index) { return hud->getFeatureButtons()[index]; }
    // Numbers are sent as quoted strings. The report field has two uses: for battle entries it
    // names the report to replay, while for types 3 and 4 the expected row text shows it as a
    // name. The text goes in unescaped, so it must not contain quotes or backslashes.
    static std::string entry(int type, int result, const std::string& report, int city, int time = kNow) {
        return "{\"type\":\"" + std::to_string(type) + "\",\"uid\":\"9\",\"name\":\"Ann\",\"result\":\"" +
               std::to_string(result) + "\",\"time\":\"" + std::to_string(time) + "\",\"report\":\"" +
               report + "\",\"city\":\"" + std::to_string(city) + "\"}";
    }
    static std::string text(const char* key) { return Korvane::WorldArt::text(key); }
    // Expected strings are built from the same text table and formatter as the panels use.
    // Rewording a text therefore doesn't break a test, but a wrong key or wrong order of arguments
    // still does.
    static std::string fill(const char* key, const std::vector<std::string>& args) {
        return Korvane::kvFormatText(Korvane::WorldArt::text(key), args);
    }

    // Installed by address in SetUp(), so it has to live as long as the slot refers to it. Its
    // counters start at zero for each test, as gtest builds a new fixture every time.
    FakeCard m_card;
    // The layer most recently made by the factory, null until a replay has started.
    eng::Node* m_replay = nullptr;
};

// ---- the war log ----

TEST_F(WarPanelsTest, TheWarLogListsEveryKindOfEntryAndAsksForTheWholeLogInOnePage) {
    WorldUI* hud = enterHud();
    // Nine elements: eight objects and one bare string, which has to be skipped without losing the
    // rows before it. Type 9 with city 99 stands for a kind of entry the log has no text for.
    answer("country/getWarLog",
           ok("\"country|getwarlog\":{\"log\":[" + entry(1, 1, "r1", 7) + "," + entry(1, 2, "r2", 7) + "," +
              entry(2, 2, "r3", 3) + "," + entry(2, 1, "r4", 3) + "," + entry(3, 0, "Westmoor", 4) + "," +
              entry(4, 0, "Harbour", 8) + "," + entry(1, 1, "", 7) + "," + entry(9, 1, "r5", 99) +
              ",\"x\"]}"));
    press(feature(hud, WorldUI::kRecordButton));
    Korvane::WarLogPanel* panel = shown<Korvane::WarLogPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 2);
    // The HUD button is held pressed as long as its panel is open; closing the panel puts it back
    // to KvButtonStateNone.
    EXPECT_EQ(feature(hud, WorldUI::kRecordButton)->m_heldState, Korvane::KvButtonStatePressed);
    settle();
    // The page size is the largest 32-bit signed integer, so page 1 holds the whole log and the
    // panel needs no paging.
    EXPECT_NE(bodyOf("country/getWarLog").find("&page=1&num=2147483647"), std::string::npos);
    const std::vector<Korvane::WarLogItem*>& rows = panel->getList()->getItems();
    ASSERT_EQ(rows.size(), 8u); // the entry that is no object is skipped
    // The result code turns round between the two battle kinds: for type 1 a result of 1 is a win,
    // for type 2 a result of 2 is. The texts turn round as well, with the city first in world_2
    // and the player first in world_1. Types 3 and 4 are a win and a loss although both carry
    // result 0, and neither offers a replay.
    const struct {
        bool win;
        bool replay;
        std::string text;
    } expected[] = {
        {true, true, fill("world_2", {"Southwall", "Ann"})},
        {false, true, fill("world_2", {"Southwall", "Ann"})},
        {true, true, fill("world_1", {"Ann", "Liang Capital"})},
        {false, true, fill("world_1", {"Ann", "Liang Capital"})},
        {true, false, fill("world_33", {"Ann", "Westmoor"})},
        {false, false, fill("world_34", {"Ann", "Harbour"})},
        {true, false, fill("world_2", {"Southwall", "Ann"})},
        {true, true, ""},
    };
    // The coloured time is appended to each row, also to the last one, whose kind has no text.
    // That row then consists of the time alone.
    const std::string time =
        std::string("<c=161,156,112>") + Korvane::KvDataHelper::secToTimeString(kNow) + "</c>";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->isWin(), expected[i].win) << "row " << i;
        EXPECT_EQ(rows[i]->getReplayButton()->isVisible(), expected[i].replay) << "row " << i;
        EXPECT_EQ(rows[i]->getText(), expected[i].text + time) << "row " << i;
    }
}

TEST_F(WarPanelsTest, AnEmptyLogHasNoRowsNoArrowAndAReplyWithoutItsMemberShowsTheBox) {
    WorldUI* hud = enterHud();
    answer("country/getWarLog", ok("\"country|getwarlog\":{\"log\":[]}"));
    press(feature(hud, WorldUI::kRecordButton));
    settle();
    Korvane::WarLogPanel* panel = shown<Korvane::WarLogPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getList()->getItems().empty());
    EXPECT_FALSE(panel->getList()->getArrow()->isVisible());
    // Closing here also lets the second half start from a scene without a log panel, so the later
    // shown() can only find the newly opened one.
    panel->onClose();
    EXPECT_EQ(feature(hud, WorldUI::kRecordButton)->m_heldState, Korvane::KvButtonStateNone);

    // A successful reply that lacks the expected member is reported in a dialog, yet the panel
    // stays open with no rows. The test closes the dialog first and then checks that the panel is
    // still there.
    answer("country/getWarLog", ok("\"other\":{}"));
    press(feature(hud, WorldUI::kRecordButton));
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    closeDialogs();
    ASSERT_NE(shown<Korvane::WarLogPanel>(), nullptr);
    EXPECT_TRUE(shown<Korvane::WarLogPanel>()->getList()->getItems().empty());
}

TEST_F(WarPanelsTest, ALoggedBattleIsReplayedWithItsNameEncodedAndTheMapComesBack) {
    WorldUI* hud = enterHud();
    // The report name holds a space and a bar on purpose. Both have to be percent-encoded in the
    // request, as %20 and %7C, or the server would read a different name.
    answer("country/getWarLog", ok("\"country|getwarlog\":{\"log\":[" + entry(1, 1, "war 7|a", 7) + "]}"));
    press(feature(hud, WorldUI::kRecordButton));
    settle();
    Korvane::WarLogPanel* panel = shown<Korvane::WarLogPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getItems().size(), 1u);
    allRoutes();
    answer("country/doGetReport",
           ReportSample::reply("country|dogetreport", ReportSample::report(1, 1, 1, 1)));
    press(panel->getList()->getItems()[0]->getReplayButton());
    // The log closes and its button is released on the press itself, before settle() lets the
    // reply in. The panel is therefore already gone when the scene starts to change, and the
    // pointer taken above must not be used any more.
    EXPECT_EQ(shown<Korvane::WarLogPanel>(), nullptr);
    EXPECT_EQ(feature(hud, WorldUI::kRecordButton)->m_heldState, Korvane::KvButtonStateNone);
    settle();
    EXPECT_NE(bodyOf("country/doGetReport").find("&name=war%207%7Ca&id=7"), std::string::npos);
    WorldScene* world = WorldScene::current();
    // Once the report has arrived, the HUD and the map are taken off first. The fight layer is
    // looked for only after three more seconds of game time, so between the two the world has
    // neither.
    EXPECT_EQ(world->getHud(), nullptr);
    EXPECT_EQ(world->getMapLayer(), nullptr);
    eng::TestKit::advance(3.0f);
    ASSERT_NE(m_replay, nullptr);
    EXPECT_EQ(world->getFightLayer(), m_replay);

    answerChain();
    // The test reports the end of the fight in place of the replay layer. The replies for coming
    // back are prepared before this call, since the world may ask for them as soon as the fight
    // closes.
    world->onFightClose();
    eng::TestKit::advance(3.0f);
    settle();
    settle();
    EXPECT_NE(world->getMapLayer(), nullptr);
    EXPECT_NE(world->getHud(), nullptr);
}

// ---- the feats shop ----

TEST_F(WarPanelsTest, TheShopDealsTheTablesCardsFaceUpAndAnEmptyTableFaceDown) {
    // For a width of 480 the first card stands at 69 and the others follow every 140, so the three
    // are expected at 69, 209 and 349 further down.
    EXPECT_EQ(Korvane::FreatsListNode::pitch(480), 140);
    EXPECT_EQ(Korvane::FreatsListNode::firstX(480), 69);
    WorldUI* hud = enterHud();
    // Cards are separated by bars and each has three fields, the last being the count: 1:5001:300
    // is shown with the count 300. The table holds two cards here, so the third place stays
    // unfilled.
    answer("country/getFeatsShop",
           ok("\"country|getfeatsshop\":{\"feats\":\"320\",\"item\":\"1:5001:300|3:3001:2\"}"));
    press(feature(hud, WorldUI::kLotteryButton));
    settle();
    Korvane::FeatsShopPanel* shop = shown<Korvane::FeatsShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTag(), 5);
    // The feats in the reply are written to the shared user data as well as to the label, so other
    // panels see the new balance.
    EXPECT_EQ(Korvane::UserData::instance()->getWfeats(), 320);
    EXPECT_EQ(shop->getFeatsLabel()->getString(), "320");
    EXPECT_EQ(shop->getCostLabel()->getString(), fill("world_40", {"20"}));
    // While cards still lie on the table the player has to take one before drawing again, so the
    // draw button is disabled.
    EXPECT_FALSE(shop->getRefreshButton()->isEnable());
    const std::vector<Korvane::FreatsItem*>& cards = shop->getList()->getItems();
    // The list has three places whatever the table holds; a place without an entry is drawn as a
    // card, not left out.
    ASSERT_EQ(cards.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(cards[static_cast<std::size_t>(i)]->getPositionX(),
                        69.0f + 140.0f * static_cast<float>(i));
    EXPECT_TRUE(cards[0]->getFace()->isVisible());
    EXPECT_FALSE(cards[0]->getBack()->isVisible());
    EXPECT_TRUE(cards[0]->getButton()->isEnable());
    EXPECT_EQ(cards[0]->getCountLabel()->getString(), "300");
    // A card's pos counts from 1 and is its place in the table text, not its index in the list.
    EXPECT_EQ(cards[1]->getCard().pos, 2);
    // The third has no entry: face down, no taps.
    EXPECT_FALSE(cards[2]->getFace()->isVisible());
    EXPECT_TRUE(cards[2]->getBack()->isVisible());
    EXPECT_FALSE(cards[2]->getButton()->isEnable());
    // Without a delegate a tap leads nowhere even if the button were enabled, so an unfilled place
    // can't send a purchase.
    EXPECT_EQ(cards[2]->getButton()->m_delegate, nullptr);
    shop->onClose();

    // A table of "0" holds no cards and lets the player draw.
    answer("country/getFeatsShop", ok("\"country|getfeatsshop\":{\"feats\":\"320\",\"item\":\"0\"}"));
    press(feature(hud, WorldUI::kLotteryButton));
    settle();
    shop = shown<Korvane::FeatsShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->getRefreshButton()->isEnable());
    for (Korvane::FreatsItem* card : shop->getList()->getItems()) {
        EXPECT_TRUE(card->getBack()->isVisible());
        EXPECT_FALSE(card->getFace()->isVisible());
    }
}

TEST_F(WarPanelsTest, ADrawCostsItsFeatsAndTurnsTheCardsOverAndTakingOneClearsTheTable) {
    WorldUI* hud = enterHud();
    answer("country/getFeatsShop", ok("\"country|getfeatsshop\":{\"feats\":\"300\",\"item\":\"0\"}"));
    press(feature(hud, WorldUI::kLotteryButton));
    settle();
    Korvane::FeatsShopPanel* shop = shown<Korvane::FeatsShopPanel>();
    ASSERT_NE(shop, nullptr);
    allRoutes();
    // A card with fewer than three fields is dropped; the others keep their places.
    answer("country/refreshFeatsShop",
           ok("\"country|refreshfeatsshop\":{\"item\":\"1:5001:100|1:5002|3:3001:2\"}"));
    press(shop->getRefreshButton());
    settle();
    // The draw is a single request; the shop isn't fetched again afterwards.
    EXPECT_EQ(routes(), (std::vector<std::string>{"country/refreshFeatsShop"}));
    // The reply carries no balance, so the client takes the cost off itself: 300 − 20 = 280, with
    // the 20 being the cost shown on the panel.
    EXPECT_EQ(Korvane::UserData::instance()->getWfeats(), 280);
    EXPECT_EQ(shop->getFeatsLabel()->getString(), "280");
    EXPECT_FALSE(shop->getRefreshButton()->isEnable());
    const std::vector<Korvane::FreatsItem*>& cards = shop->getList()->getItems();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[1]->getCard().pos, 3);
    // Dealt face down, then turned over on the camera: the back hides when the turn ends.
    EXPECT_TRUE(cards[0]->getBack()->isVisible());
    EXPECT_TRUE(cards[0]->getFace()->isVisible());
    EXPECT_FALSE(cards[2]->getFace()->isVisible());
    // The extra tenth of a second carries the clock past the end of the turn, so the check doesn't
    // hang on float rounding at the exact moment.
    eng::TestKit::advance(Korvane::FreatsItem::kDelay + Korvane::FreatsItem::kTurn + 0.1f);
    EXPECT_FALSE(cards[0]->getBack()->isVisible());
    EXPECT_TRUE(cards[0]->getButton()->isEnable());
    // An empty card shows neither side once its turn is over.
    EXPECT_FALSE(cards[2]->getBack()->isVisible());
    EXPECT_FALSE(cards[2]->getFace()->isVisible());

    allRoutes();
    // An is_ok of 0 is a refused purchase. The cards have to stay on the table and the draw button
    // disabled, so the player can choose again.
    answer("country/buyFeatsShop", ok("\"country|buyfeatsshop\":{\"is_ok\":\"0\"}"));
    press(cards[1]->getButton());
    settle();
    // The second card on screen is bought as pos 3, its place in the table. Sending the slot
    // number would ask for place 2, which holds the dropped entry.
    EXPECT_NE(bodyOf("country/buyFeatsShop").find("&pos=3"), std::string::npos);
    EXPECT_FALSE(shop->getRefreshButton()->isEnable());
    EXPECT_EQ(shop->getList()->getItems()[1]->getCard().pos, 3);

    answer("country/buyFeatsShop", ok("\"country|buyfeatsshop\":{\"is_ok\":\"1\"}"));
    press(shop->getList()->getItems()[0]->getButton());
    settle();
    EXPECT_TRUE(shop->getRefreshButton()->isEnable());
    // The taken card is remembered before the table is cleared: 1:5001:100 gives the count 100.
    // Afterwards all three places lie face down and can't be tapped, and a new draw is allowed.
    EXPECT_EQ(shop->getTaken().item.num, 100);
    for (Korvane::FreatsItem* card : shop->getList()->getItems()) {
        EXPECT_TRUE(card->getBack()->isVisible());
        EXPECT_FALSE(card->getButton()->isEnable());
    }
}

// ---- the medal panel ----

TEST_F(WarPanelsTest, TheMedalPanelShowsBothRankingsTheBonusInWholeNumbersAndTheClaim) {
    // Wei holds 1 capital, 2 and 4 at the start of the day; counts by type from "city_info".
    answer("country/getCityList", cityList());
    // In city_info each pair is a city type and a count. Type 4 fills the first label, type 3 the
    // second and type 2 the third, so 4:2|3:3|2:5 reads 2, 3 and 5.
    answer(
        "country/getCountry",
        ok("\"country|getcountry\":{\"list\":[{\"country\":\"1\",\"city_num\":\"3\",\"old_city_num\":\"3\","
           "\"city_info\":\"4:2|3:3|2:5\",\"num\":\"40\"}]}"));
    answer("country/getBaseInfo", baseInfo(1));
    WorldScene* world = WorldScene::scene();
    eng::Director::instance()->replaceScene(world);
    settle();
    settle();
    // Starting balance for the claim at the end of the test, which adds 500 and expects 1700.
    Korvane::UserData::instance()->setWfeats(1200);
    // The first ranking is finished and already claimed, the second is neither. The panel then
    // shows the task as unfinished and keeps the claim button. The second content, 14:0, has only
    // two fields and so counts as no item at all, which gives x 0.
    answer(
        "country/getMedalReward",
        ok("\"country|getmedalreward\":{\"list\":[{\"type\":\"1\",\"rank\":\"2\",\"medal\":\"90\","
           "\"country\":"
           "\"1\",\"task\":\"1\",\"content\":\"14:0:500\",\"is_use\":\"1\"},{\"type\":\"2\",\"rank\":\"77\","
           "\"medal\":\"5\",\"country\":\"1\",\"task\":\"0\",\"content\":\"14:0\",\"is_use\":\"0\"}]}"));
    // This panel is built directly instead of through a HUD button. It is autoreleased before
    // being shown, so from then on the scene's reference is what keeps it alive.
    auto* panel = new Korvane::MedalInfoPanel();
    ASSERT_TRUE(panel->init());
    panel->autorelease();
    panel->showInScene(false);
    settle();
    EXPECT_EQ(panel->getMedalLabel(0)->getString(), "90");
    EXPECT_EQ(panel->getRankLabel(0)->getString(), "2");
    EXPECT_EQ(panel->getRewardLabel(0)->getString(), "3000");
    EXPECT_EQ(panel->getContentLabel(0)->getString(), "x 500");
    // Rank 77 is in the open band, which no rank matches: a reward of 0.
    EXPECT_EQ(panel->getRewardLabel(1)->getString(), "0");
    EXPECT_EQ(panel->getContentLabel(1)->getString(), "x 0");
    EXPECT_EQ(panel->getTaskLabel()->getString(), Korvane::commonText("unfinished"));
    EXPECT_TRUE(panel->getClaimButton()->isVisible());
    EXPECT_EQ(panel->getCityLabel(0)->getString(), "2");
    EXPECT_EQ(panel->getCityLabel(1)->getString(), "3");
    EXPECT_EQ(panel->getCityLabel(2)->getString(), "5");
    // 0.05 × 2 + 0.03 × 3 + 0.01 × 5 = 24 %, where truncated floats give 23 %.
    EXPECT_EQ(panel->getBonusLabel()->getString(), "24%");
    EXPECT_EQ(panel->getDateLabel()->getString(),
              Korvane::kvFormatInts(text("world_time").c_str(), {2023, 11, 15}));

    answer("country/doGetMedalReward", ok("\"country|dogetmedalreward\":{\"feats\":\"500\"}"));
    press(panel->getClaimButton());
    settle();
    EXPECT_EQ(Korvane::UserData::instance()->getWfeats(), 1700);
    // After a successful claim the button disappears, so the same reward can't be asked for twice
    // from this panel.
    EXPECT_FALSE(panel->getClaimButton()->isVisible());
}

TEST_F(WarPanelsTest, TheMedalDayTurnsAtTenAndAClaimedRewardHidesTheButton) {
    // The medal day begins at ten in the morning. One minute earlier still belongs to the day
    // before, so a full 86400 seconds are taken off; at ten exactly the time is returned
    // unchanged.
    EXPECT_EQ(Korvane::MedalInfoPanel::medalDay(kNow - 60), kNow - 60 - 86400); // 09:59
    EXPECT_EQ(Korvane::MedalInfoPanel::medalDay(kNow), kNow);                   // 10:00
    enter(1);
    answer("country/getMedalReward",
           ok("\"country|getmedalreward\":{\"list\":[{\"type\":\"1\",\"rank\":\"1\",\"content\":\"14:0:9\","
              "\"is_use\":\"1\",\"task\":\"1\"}]}"));
    auto* panel = new Korvane::MedalInfoPanel();
    ASSERT_TRUE(panel->init());
    panel->autorelease();
    panel->showInScene(false);
    settle();
    EXPECT_FALSE(panel->getClaimButton()->isVisible());
    EXPECT_EQ(panel->getTaskLabel()->getString(), Korvane::commonText("finished"));
    // Rank 1 of the first ranking is worth 5000, compared with 3000 for rank 2 in the test above.
    EXPECT_EQ(panel->getRewardLabel(0)->getString(), "5000");
}

TEST(MedalBonusTest, FactorsAreReadAsDecimalsIntoWholeHundredths) {
    // The input is in hundredths of a percent and the rest is cut off, not rounded: 2399 is 23.99
    // % and reads 23%. The bonus of 24 % comes from whole numbers in the same unit, 1000 + 900 +
    // 500 = 2400, so nothing is lost on the way.
    EXPECT_EQ(Korvane::WorldArt::percentText(2399), "23%");
    EXPECT_EQ(Korvane::WorldArt::percentText(0), "0%");
}

// ---- the medal ranking ----

class MedalRankTest : public WarPanelsTest {
protected:
    // The four ranks 1, 2, 12 and 60 each fall into a different reward band. The user text holds
    // the player's own rank and medals separated by a bar, and a test can pass one without the
    // bar.
    static std::string ranking(const std::string& user = "15|320") {
        return ok(
            "\"country|getmedalrank\":{\"list\":[{\"rank\":\"1\",\"uid\":\"31\",\"name\":\"Ann\","
            "\"officer\":\"3\",\"medal\":\"90\"},{\"rank\":\"2\",\"uid\":\"32\",\"name\":\"Bo\",\"officer\":"
            "\"2\",\"medal\":\"80\"},{\"rank\":\"12\",\"uid\":\"33\",\"name\":\"Cy\",\"officer\":\"1\","
            "\"medal\":\"7\"},{\"rank\":\"60\",\"uid\":\"34\",\"name\":\"Di\",\"officer\":\"1\",\"medal\":"
            "\"1\"}],\"page\":\"1\",\"nums\":\"1\",\"type\":\"1\",\"user\":\"" +
            user + "\"}");
    }
    // The name here is P plus the uid and so differs from the names in ranking(). That lets a test
    // tell whether a panel shows the player from the ranking row or from this reply.
    static std::string card(int uid, int village) {
        return ok("\"relation|getfriendinfo\":{\"name\":\"P" + std::to_string(uid) +
                  "\",\"officer\":\"2\",\"v_id\":\"" + std::to_string(village) + "\",\"country\":\"1\"}");
    }
    // The replies are set before the press, because opening the panel sends the requests. The
    // result is null if the panel didn't open, so callers assert on it before use.
    Korvane::MedalRankPanel* open(WorldUI* hud) {
        always("country/getCountry", countries());
        answer("country/getMedalRank", ranking());
        press(feature(hud, WorldUI::kPrestigeButton));
        settle();
        return shown<Korvane::MedalRankPanel>();
    }
};

TEST_F(MedalRankTest, BothTabsAskForEveryRankedPlayerAndColourTheRowsByRank) {
    WorldUI* hud = enterHud();
    Korvane::MedalRankPanel* panel = open(hud);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 3);
    EXPECT_NE(bodyOf("country/getMedalRank").find("&page=1&num=2147483647&type=1"), std::string::npos);
    EXPECT_EQ(panel->getUserLabel(0)->getString(), "15");
    EXPECT_EQ(panel->getUserLabel(1)->getString(), "320");
    EXPECT_EQ(panel->getStandingLabel()->getString(), "40");
    const std::vector<Korvane::WarRankItem*>& rows = panel->getList()->getItems();
    ASSERT_EQ(rows.size(), 4u);
    // Ranks 12 and 60 share a colour although their rewards are 2000 and 0, so colour and reward
    // follow different limits. Rank 60 matches no band with an upper end and gets 0.
    const eng::Color3B colours[] = {{246, 0, 255}, {0, 132, 255}, {171, 140, 70}, {171, 140, 70}};
    const char* rewards[] = {"5000", "3000", "2000", "0"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->getCell(3)->getString(), rewards[i]) << "row " << i;
        for (int cell = 0; cell < 4; ++cell)
            EXPECT_EQ(rows[i]->getCell(cell)->getColor(), colours[i]) << i;
    }
    // Rank 3 has a colour of its own that no row of this reply shows, so it is checked on the
    // function directly.
    EXPECT_EQ(Korvane::rankColor(3), eng::Color3B(16, 204, 43));

    allRoutes();
    // A user text without a bar holds only the rank. The medals then fall back to 0 instead of
    // keeping the 320 of the first tab.
    answer("country/getMedalRank", ranking("7"));
    press(panel->getTab(1));
    settle();
    EXPECT_NE(bodyOf("country/getMedalRank").find("&page=1&num=2147483647&type=2"), std::string::npos);
    EXPECT_EQ(panel->getType(), 2);
    EXPECT_EQ(panel->getTab(1)->m_heldState, Korvane::KvButtonStatePressed);
    EXPECT_EQ(panel->getTab(0)->m_heldState, Korvane::KvButtonStateNormal);
    // The second ranking has its own rewards: its rank 1 gives 500 where the first gave 5000.
    EXPECT_EQ(panel->getList()->getItems()[0]->getCell(3)->getString(), "500");
    EXPECT_EQ(panel->getUserLabel(0)->getString(), "7");
    EXPECT_EQ(panel->getUserLabel(1)->getString(), "0");
    // The selected tab again fetches nothing.
    allRoutes();
    press(panel->getTab(1));
    settle();
    EXPECT_FALSE(sent("country/getMedalRank"));
}

TEST_F(MedalRankTest, TheCountryBlockCountsCitiesOpenCitiesAndTheBonus) {
    // Wei holds 1 (capital), 2 (type 2) and 4 (type 3), three cities of three at the start: 2 still open.
    WorldUI* hud = enterHud();
    Korvane::MedalRankPanel* panel = open(hud);
    ASSERT_NE(panel, nullptr);
    // The capital is in none of the three city labels. The type 3 city adds 3% and the type 2 city
    // 1%, which makes the total of 4%.
    EXPECT_EQ(panel->getOpenCityLabel()->getString(), "2");
    EXPECT_FALSE(panel->getDoneMark()->isVisible());
    EXPECT_EQ(panel->getCityLabel(0)->getString(), "0");
    EXPECT_EQ(panel->getCityLabel(1)->getString(), "1");
    EXPECT_EQ(panel->getCityLabel(2)->getString(), "1");
    EXPECT_EQ(panel->getPercentLabel(1)->getString(), "3%");
    EXPECT_EQ(panel->getPercentLabel(2)->getString(), "1%");
    EXPECT_EQ(panel->getTotalLabel()->getString(), "4%");
    panel->onClose();

    // Past the day's allowance the open count shows 0 with the done mark.
    WorldScene* world = WorldScene::current();
    // The replies are put in place before refreshHandler(), which loads the world again. Six
    // cities against three at the start of the day use up the allowance.
    answer("country/getCityList", cityList());
    answer("country/getCountry",
           ok("\"country|getcountry\":{\"list\":[{\"country\":\"1\",\"city_num\":\"6\",\"old_city_num\":"
              "\"3\",\"city_info\":\"\",\"num\":\"40\"}]}"));
    answer("country/getBaseInfo", baseInfo(1));
    world->refreshHandler();
    settle();
    settle();
    // Makes sure the world really is past its allowance before the panel is opened; otherwise the
    // label's 0 would prove nothing.
    ASSERT_LT(world->restAttackCityNum(), 1);
    // The HUD is asked for again after the refresh instead of relying on the pointer from the
    // start of the test.
    panel = open(world->getHud());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOpenCityLabel()->getString(), "0");
    EXPECT_TRUE(panel->getDoneMark()->isVisible());
}

TEST_F(MedalRankTest, ARankedPlayersCardIsReusedAndAddsAFriend) {
    WorldUI* hud = enterHud();
    Korvane::MedalRankPanel* panel = open(hud);
    ASSERT_NE(panel, nullptr);
    allRoutes();
    answer("relation/getFriendInfo", card(31, 500));
    press(panel->getList()->getItems()[0]->getCheckButton());
    settle();
    EXPECT_NE(bodyOf("relation/getFriendInfo").find("&o_id=31"), std::string::npos);
    ASSERT_NE(panel->getTip(), nullptr);
    // Kept to compare with the card after the second player. The panel has to fill the same tip
    // again and not build another one on top of it.
    Korvane::KvTip* first = panel->getTip();
    EXPECT_EQ(panel->getFriendInfo()->uid, 31);
    // The name comes from the ranking row. The reply calls this player P31, so taking it from
    // there would show up here.
    EXPECT_EQ(panel->getFriendInfo()->name, "Ann");
    answer("relation/getFriendInfo", card(32, 501));
    press(panel->getList()->getItems()[1]->getCheckButton());
    settle();
    EXPECT_EQ(panel->getTip(), first);
    EXPECT_EQ(m_card.made, 1);
    EXPECT_EQ(m_card.filled, 2);
    EXPECT_EQ(panel->getFriendInfo()->uid, 32);

    allRoutes();
    answer("relation/addFriend", ok("\"relation|addfriend\":{\"is_ok\":\"1\"}"));
    always("relation/getFriend", ok("\"relation|getfriend\":{\"friend\":[]}"));
    press(static_cast<FakeCard::Tip*>(panel->getTip())->buttons[2]);
    settle();
    // The friend request names the player shown last, Bo with id 32, and not the one the card was
    // first opened for. After a success the friend list is fetched again so the new friend appears
    // in it.
    EXPECT_NE(bodyOf("relation/addFriend").find("&name=Bo&id=32"), std::string::npos);
    EXPECT_TRUE(sent("relation/getFriend"));
    ASSERT_NE(Korvane::KvMessageTip::sharedTip(), nullptr);
}

TEST_F(MedalRankTest, AVisitFromACardClosesTheRankingWhileTheSceneTakesTheHudOff) {
    WorldUI* hud = enterHud();
    Korvane::MedalRankPanel* panel = open(hud);
    ASSERT_NE(panel, nullptr);
    // Village 502 is the value to follow: from this reply into the selected player, and from there
    // to the city id of the home layer.
    answer("relation/getFriendInfo", card(33, 502));
    press(panel->getList()->getItems()[2]->getCheckButton());
    settle();
    ASSERT_NE(panel->getTip(), nullptr);
    WorldScene* world = WorldScene::current();
    // The visit takes HUD and map off at once; the panel then closes, telling the HUD.
    press(static_cast<FakeCard::Tip*>(panel->getTip())->buttons[0]);
    // Checked straight after the press, with no time passed. The panel is still handling the
    // button when the scene drops the HUD, so both have to survive until that call returns. The
    // home layer itself comes only after the three seconds below.
    EXPECT_EQ(world->getHud(), nullptr);
    EXPECT_EQ(shown<Korvane::MedalRankPanel>(), nullptr);
    eng::TestKit::advance(3.0f);
    ASSERT_NE(world->getHomeLayer(), nullptr);
    EXPECT_EQ(world->getHomeLayer()->getCityId(), 502);
}

TEST_F(MedalRankTest, ADuelFromACardClosesTheRankingAndReplaysTheFight) {
    WorldUI* hud = enterHud();
    Korvane::MedalRankPanel* panel = open(hud);
    ASSERT_NE(panel, nullptr);
    answer("relation/getFriendInfo", card(31, 500));
    press(panel->getList()->getItems()[0]->getCheckButton());
    settle();
    allRoutes();
    answer("relation/doFriendPK",
           ReportSample::reply("relation|dofriendpk", ReportSample::report(1, 1, 1, 1)));
    press(static_cast<FakeCard::Tip*>(panel->getTip())->buttons[1]);
    // The ranking closes and its HUD button is released before the fight's reply has come in. The
    // request still has to go out with the opponent's id, which is checked after settle().
    EXPECT_EQ(shown<Korvane::MedalRankPanel>(), nullptr);
    EXPECT_EQ(feature(hud, WorldUI::kPrestigeButton)->m_heldState, Korvane::KvButtonStateNone);
    settle();
    EXPECT_NE(bodyOf("relation/doFriendPK").find("&o_id=31"), std::string::npos);
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(WorldScene::current()->getFightLayer(), m_replay);
}

TEST_F(MedalRankTest, ACardForAPlayerWhoIsGoneShowsTheServersMessageAndNoCard) {
    WorldUI* hud = enterHud();
    Korvane::MedalRankPanel* panel = open(hud);
    ASSERT_NE(panel, nullptr);
    // A state of 0 is a refusal with a message from the server. It is shown in a dialog, no card
    // is created, and the ranking stays open for another choice.
    answer("relation/getFriendInfo", "{\"state\":\"0\",\"reportMsg\":\"report_msg_2\",\"args\":[]}");
    press(panel->getList()->getItems()[3]->getCheckButton());
    settle();
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_EQ(panel->getTip(), nullptr);
    EXPECT_NE(shown<Korvane::MedalRankPanel>(), nullptr);
}

TEST_F(MedalRankTest, TheRewardSummaryCountsTheMedalsHeldAndAClaimAddsTheFeats) {
    WorldUI* hud = enterHud();
    Korvane::MedalRankPanel* panel = open(hud);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRewardLabel()->getString(), "");
    // Gold and silver give 5000 and 3000 with their first reward items; an unknown medal gives nothing.
    panel->setRewardIds({1, 2, 42});
    panel->renderReward();
    EXPECT_EQ(panel->getRewardLabel()->getString(),
              std::string(Korvane::commonText("feats")) + " × 8000   " + fill("world_11", {"3"}));

    Korvane::UserData* user = Korvane::UserData::instance();
    user->setWfeats(1200);
    allRoutes();
    answer("country/doGetMedalReward", ok("\"country|dogetmedalreward\":{\"feats\":\"500\"}"));
    // Calls the handler directly, as this summary is claimed through the panel and not through a
    // HUD button. A successful claim also empties the ids and the text, so the medals aren't
    // counted a second time.
    panel->getRewardHandler();
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"country/doGetMedalReward"});
    EXPECT_EQ(user->getWfeats(), 1700);
    EXPECT_EQ(panel->getRewardLabel()->getString(), "");
    EXPECT_TRUE(panel->getRewardIds().empty());
    // Feats at the top of the range stay there; a reply without its member shows the box.
    user->setWfeats(INT_MAX - 10);
    answer("country/doGetMedalReward", ok("\"country|dogetmedalreward\":{\"feats\":\"500\"}"));
    panel->getRewardHandler();
    settle();
    EXPECT_EQ(user->getWfeats(), INT_MAX);
    // Without the member there is no amount to add. The balance must stay as it is, and the panel
    // must remain open behind the dialog.
    answer("country/doGetMedalReward", ok("\"other\":{}"));
    panel->getRewardHandler();
    settle();
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_EQ(user->getWfeats(), INT_MAX);
    EXPECT_NE(shown<Korvane::MedalRankPanel>(), nullptr);
}

// ---- the unification history ----

class HistroyTest : public WarPanelsTest {
protected:
    // Entries are named T1 to Tn in order, so a row's text tells which entry it came from. Each
    // list of names ends with a closing bar, which splits into one more field and matters for
    // which names are shown.
    static std::string history(int entries, int country = 2) {
        std::string list;
        for (int i = 1; i <= entries; ++i)
            list += std::string(i > 1 ? "," : "") + "{\"win_time\":\"T" + std::to_string(i) +
                    "\",\"win_country\":\"" + std::to_string(country) + "\",\"win_users\":\"A|B|C|\"}";
        return ok("\"country|gethistory\":{\"history\":[" + list + "]}");
    }
    // The panel opens on the award tab, and the history is requested only when the second tab is
    // pressed. The reply is therefore set between the two presses. Returns null if the panel
    // didn't open.
    Korvane::HistroyItemPage* openHistory(WorldUI* hud, const std::string& reply) {
        press(feature(hud, WorldUI::kHistoryButton));
        Korvane::HistroyPanel* panel = shown<Korvane::HistroyPanel>();
        if (!panel) return nullptr;
        answer("country/getHistory", reply);
        press(panel->getTab(1));
        settle();
        return panel->getItemPage();
    }
    static std::vector<std::string> rowTexts(Korvane::HistroyItemPage* page) {
        std::vector<std::string> out;
        for (Korvane::HistroyItem* item : page->getList()->getItems())
            out.push_back(item->getText());
        return out;
    }
};

TEST_F(HistroyTest, TheAwardTabListsTheBandsWithOpenEndsAndTheirIcons) {
    WorldUI* hud = enterHud();
    press(feature(hud, WorldUI::kHistoryButton));
    Korvane::HistroyPanel* panel = shown<Korvane::HistroyPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 1);
    ASSERT_NE(panel->getAwardPage(), nullptr);
    const std::vector<Korvane::HistroyAwardItem*>& bands = panel->getAwardPage()->getList()->getItems();
    ASSERT_EQ(bands.size(), 5u);
    // The bands stand in the order of their table, not of rank, which is why 51+ comes third. A
    // band of one rank shows a single number, and one without an upper end shows a plus.
    const char* ranks[] = {"1", "2-10", "51+", "11-30", "31-50"};
    for (std::size_t i = 0; i < bands.size(); ++i)
        EXPECT_EQ(bands[i]->getRankLabel()->getString(), ranks[i]);
    ASSERT_EQ(bands[4]->getItems().size(), 4u);
    // The fourth icon stands 150 to the right of the row's start at 174. The announcement's rows
    // use the same 150 without that start.
    EXPECT_FLOAT_EQ(bands[4]->getItems()[3]->getPositionX(), 174 + 150);
    press(bands[0]->getItems()[1]->getButton());
    EXPECT_NE(shown<Korvane::RewardTip>(), nullptr);
}

TEST_F(HistroyTest, TwelveEntriesMakeThreePagesWithTheButtonsAtTheEdges) {
    WorldUI* hud = enterHud();
    Korvane::HistroyItemPage* page = openHistory(hud, history(12));
    ASSERT_NE(page, nullptr);
    // Five rows to a page: 12 entries need three pages, and the last one holds 12 − 10 = 2,
    // beginning with T11.
    EXPECT_EQ(page->getPageCount(), 3);
    EXPECT_EQ(page->getPageLabel()->getString(), "1 / 3");
    EXPECT_FALSE(page->getPrevButton()->isVisible());
    EXPECT_TRUE(page->getNextButton()->isVisible());
    EXPECT_EQ(page->getList()->getItems().size(), 5u);
    press(page->getNextButton());
    press(page->getNextButton());
    EXPECT_EQ(page->getPageLabel()->getString(), "3 / 3");
    EXPECT_TRUE(page->getPrevButton()->isVisible());
    EXPECT_FALSE(page->getNextButton()->isVisible());
    ASSERT_EQ(page->getList()->getItems().size(), 2u);
    // rfind with position 0 and a result of 0 is a test for a prefix. Only the beginning of the
    // row is compared, as further names follow it.
    EXPECT_EQ(page->getList()->getItems()[0]->getText().rfind(
                  fill("world_80", {"T11", text("country_n_2"), "A"}), 0),
              0u);
    // The button is hidden by now, but press() reaches its delegate all the same. The page has to
    // stop at 3 by its own check.
    press(page->getNextButton());
    EXPECT_EQ(page->getPage(), 3);
}

TEST_F(HistroyTest, NineEntriesLeaveFourRowsOnPageTwoAndNoEntriesShowOneOfOne) {
    WorldUI* hud = enterHud();
    Korvane::HistroyItemPage* page = openHistory(hud, history(9));
    ASSERT_NE(page, nullptr);
    press(page->getNextButton());
    EXPECT_EQ(page->getList()->getItems().size(), 4u);
    // The node's children are counted as well as the list. Nine entries leave 9 − 5 = 4 rows here,
    // and a fifth child would be a row of page one that was never removed.
    EXPECT_EQ(page->getList()->getChildren().size(), 4u);
    shown<Korvane::HistroyPanel>()->onClose();

    page = openHistory(hud, ok("\"country|gethistory\":{\"history\":[]}"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPageLabel()->getString(), "1 / 1");
    EXPECT_TRUE(page->getList()->getItems().empty());
    EXPECT_FALSE(page->getPrevButton()->isVisible());
    EXPECT_FALSE(page->getNextButton()->isVisible());
    shown<Korvane::HistroyPanel>()->onClose();

    // The member is present but is a text instead of a list. It is treated like a history with no
    // entries.
    page = openHistory(hud, ok("\"country|gethistory\":{\"history\":\"none\"}"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getList()->getItems().empty());
}

TEST_F(HistroyTest, TheNamesFollowTheirThresholdsWithTheClosingBarAndCountryZeroStaysEmpty) {
    auto info = [](const std::vector<std::string>& users, int country = 1) {
        Korvane::HistroyInfo one;
        one.win_time = "T";
        one.win_country = country;
        one.win_users = users;
        return one;
    };
    const std::string head = fill("world_80", {"T", text("country_n_1"), "A"});
    // A name after the first is shown only when another field follows it. Four fields show B and
    // C; three fields show B and leave out C, since C is then the last. This is why the closing
    // bar in the reply counts.
    EXPECT_EQ(Korvane::HistroyItem::textOf(info({"A", "B", "C", ""})),
              head + fill("world_81", {"B"}) + fill("world_82", {"C"}) + text("world_85"));
    EXPECT_EQ(Korvane::HistroyItem::textOf(info({"A", "B", "C"})),
              head + fill("world_81", {"B"}) + text("world_85"));
    EXPECT_EQ(Korvane::HistroyItem::textOf(info({"A"})), head + text("world_85"));
    Korvane::HistroyItem* row = Korvane::HistroyItem::create();
    ASSERT_NE(row, nullptr);
    row->setRes(info({"A"}, 0));
    EXPECT_EQ(row->getText(), "");
}

// ---- the unification announcement ----

class ReunifyTest : public WarPanelsTest {
protected:
    // The replies have to be in place before the scene is made, because the announcement comes
    // from what the world loads on entry. The second argument sets the next start one hour after
    // kNow, which the date text later shows as 11:00.
    Korvane::ReunifyPanel* announce(const std::string& history) {
        answer("country/getCityList", cityList(2, kNow + 3600));
        answer("country/getHistory", history);
        WorldScene* world = WorldScene::scene();
        eng::Director::instance()->replaceScene(world);
        settle();
        settle();
        return world->getReunifyPanel();
    }
};

TEST_F(ReunifyTest, TheAnnouncementNamesTheLastUnificationsPlayersAndItsNextStart) {
    Korvane::ReunifyPanel* panel = announce(
        ok("\"country|gethistory\":{\"history\":[{\"win_time\":\"old\",\"win_country\":\"1\",\"win_users\":"
           "\"X|Y|Z|U|V\"},{\"win_time\":\"now\",\"win_country\":\"2\",\"win_users\":\"Ann|Bo|Cy\"}]}"));
    ASSERT_NE(panel, nullptr);
    // The last entry of the history is the one announced, not the first. It has three names, so
    // the fourth and fifth labels must be cleared; the older entry with five names would fill
    // them.
    EXPECT_EQ(panel->getPlayerLabel(0)->getString(), "Ann");
    EXPECT_EQ(panel->getPlayerLabel(2)->getString(), "Cy");
    EXPECT_EQ(panel->getPlayerLabel(3)->getString(), "");
    EXPECT_EQ(panel->getPlayerLabel(4)->getString(), "");
    // 2023-11-15 11:00 UTC.
    EXPECT_EQ(panel->getDateText(), Korvane::kvFormatInts(text("world_126").c_str(), {2023, 11, 15, 11, 0}));
    // The five bands by best rank: 1, 2, 11, 31, 51.
    const std::vector<Korvane::RewardListNode*>& rows = panel->getRewardRows();
    ASSERT_EQ(rows.size(), 5u);
    // After sorting, the third row is the band from rank 11 and the fourth the one from 31. The
    // award tab lists that same four-item band last, because it keeps the table's order.
    EXPECT_EQ(rows[2]->getItems().size(), 2u);
    EXPECT_EQ(rows[3]->getItems().size(), 4u);
    EXPECT_FLOAT_EQ(rows[3]->getItems()[3]->getPositionX(), 150);
    EXPECT_EQ(rows[4]->getItems()[0]->getItem().num, 5000);
    // The content stays hidden while the opening animation runs. Fifteen frames and the hold have
    // to pass before it appears, with 0.2 seconds added against rounding, and by then the panel
    // has let go of its animation.
    EXPECT_FALSE(panel->getContentNode()->isVisible());
    eng::TestKit::advance(Korvane::ReunifyPanel::kFrameDelay * 15 + Korvane::ReunifyPanel::kHold + 0.2f);
    EXPECT_TRUE(panel->getContentNode()->isVisible());
    EXPECT_EQ(panel->getAnimation(), nullptr);
}

TEST_F(ReunifyTest, AnEmptyHistoryLeavesTheNamesAndTheButtonLeavesTheWorld) {
    Korvane::ReunifyPanel* panel = announce(ok("\"country|gethistory\":{\"history\":[]}"));
    ASSERT_NE(panel, nullptr);
    // With no unification to name, the label keeps its text from the table and the panel is still
    // shown.
    EXPECT_EQ(panel->getPlayerLabel(0)->getString(), text("world_125"));
    press(panel->getLeaveButton());
    // The director changes scenes between frames, so one step has to pass before the first scene
    // is the running one.
    eng::TestKit::step();
    EXPECT_NE(dynamic_cast<Korvane::KvFirstScene*>(eng::Director::instance()->getRunningScene()), nullptr);
}

TEST(ReunifySortTest, BandsAreOrderedByBestRank) {
    std::vector<Korvane::UnifyAwardInfo> bands(5);
    // 11 comes first in the input and has to end up last. Compared as text it would land right
    // after 1.
    const int best[] = {11, 1, 4, 2, 3};
    for (int i = 0; i < 5; ++i)
        bands[static_cast<std::size_t>(i)].need_max_rank = best[i];
    std::stable_sort(bands.begin(), bands.end(), Korvane::ReunifyPanel::sortByMinRank);
    std::vector<int> order;
    for (const Korvane::UnifyAwardInfo& band : bands)
        order.push_back(band.need_max_rank);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 11}));
}

} // namespace
} // namespace KvWorldTest

namespace KvWorldTest {
namespace {

TEST(MedalRewardTextTest, ItemsWithFewerThanThreeFieldsAreSkippedAndAnEmptyTextHasNone) {
    // The two-field entry in the middle and the closing bar both yield no item. The item 3001
    // therefore becomes the second in the list, and the places aren't kept as they are in the
    // shop.
    const std::vector<Korvane::ItemInfo> items = Korvane::MedalsFromLocal::items("1:5001:300|14:0|3:3001:2|");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].num, 300);
    EXPECT_EQ(items[1].id, 3001);
    EXPECT_TRUE(Korvane::MedalsFromLocal::items("").empty());
    // A list without items counts as 0, so callers needn't check before taking the first.
    EXPECT_EQ(Korvane::MedalsFromLocal::firstCount({}), 0);
    Korvane::MedalsFromLocal band;
    band.reward_str = "1:0:5000";
    band.day_reward_str = "2:7";
    EXPECT_EQ(Korvane::MedalsFromLocal::firstCount(band.reward()), 5000);
    // The day reward has only two fields, is skipped like any short item, and leaves an empty list
    // whose first count is 0.
    EXPECT_EQ(Korvane::MedalsFromLocal::firstCount(band.dayReward()), 0);
}

TEST_F(WarPanelsTest, RepliesWithoutTheirMemberShowTheBoxAndLeaveEveryPanelUsable) {
    WorldUI* hud = enterHud();
    const struct {
        std::size_t button;
        const char* route;
    } cases[] = {{WorldUI::kLotteryButton, "country/getFeatsShop"},
                 {WorldUI::kPrestigeButton, "country/getMedalRank"},
                 {WorldUI::kHistoryButton, ""}};
    // Set with always() because more than one panel in the loop may ask for the country. Its reply
    // lacks its member too, so the ranking has to cope with both being incomplete.
    always("country/getCountry", ok("\"nothing\":{}"));
    for (const auto& c : cases) {
        // The history button has no route of its own to answer, since its request goes out only
        // with the second tab. It is handled after the loop.
        if (*c.route) answer(c.route, ok("\"nothing\":{}"));
        press(feature(hud, c.button));
        settle();
        if (*c.route) {
            EXPECT_NE(shownDialog(), nullptr) << c.route;
            closeDialogs();
        }
    }
    // The history's second tab and the medal panel, each against a reply without its member.
    Korvane::HistroyPanel* history = shown<Korvane::HistroyPanel>();
    ASSERT_NE(history, nullptr);
    answer("country/getHistory", ok("\"nothing\":{}"));
    press(history->getTab(1));
    settle();
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    // Without data the page still counts as one of one, never as zero pages.
    EXPECT_EQ(history->getItemPage()->getPageLabel()->getString(), "1 / 1");
    answer("country/getMedalReward", ok("\"nothing\":{}"));
    auto* medals = new Korvane::MedalInfoPanel();
    ASSERT_TRUE(medals->init());
    medals->autorelease();
    medals->showInScene(false);
    settle();
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_FALSE(medals->getClaimButton()->isVisible());
    // None of the panels is closed along the way, so at the end they are open side by side. This
    // shows that a failed reply closes neither its own panel nor one opened earlier, and leaves
    // the map in place.
    EXPECT_NE(shown<Korvane::FeatsShopPanel>(), nullptr);
    EXPECT_NE(shown<Korvane::MedalRankPanel>(), nullptr);
    EXPECT_NE(WorldScene::current()->getMapLayer(), nullptr);
}

} // namespace
} // namespace KvWorldTest

namespace KvWorldTest {
namespace {

TEST(RowWindowTest, ALongListDrawsAScreenfulOfRowsAndOneMoreEachSide) {
    // The range is half open: first is drawn, last is not. Rows are 42 high in a frame of 246, so
    // the full 100 rows take 4200, and the offset runs from 246 − 4200 at the top up to 0 at the
    // bottom.
    const struct {
        std::size_t count;
        float offset;
        std::size_t first;
        std::size_t last;
    } cases[] = {
        {100, 246 - 4200, 0, 7}, // at the top
        {100, 0, 93, 100},       // at the bottom
        {100, 246 - 4200 + 420, 9, 17},
        {3, 0, 0, 3}, // shorter than the frame
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Scrolled down by 420, ten rows have left the frame and its lower edge lies at 666,
        // inside row 15. The visible rows are 10 to 15; one more each side gives 9 up to but not
        // including 17. At the top there is no row before 0, so the extra one falls away, and
        // likewise past row 99 at the bottom.
        const Korvane::WorldArt::RowWindow w = Korvane::WorldArt::rowsInView(c.count, c.offset, 42, 246);
        EXPECT_EQ(w.first, c.first) << c.count << " rows at " << c.offset;
        EXPECT_EQ(w.last, c.last) << c.count << " rows at " << c.offset;
    }
}

} // namespace
} // namespace KvWorldTest

namespace KvWorldTest {
namespace {

TEST(FeatsShopRowTest, APlainNumberIsItsOwnMinimumAndHasNoMaximum) {
    Korvane::FeatsShopFromLocal row;
    // Only value is set. The minimum has to be that number itself, while the 0 for the maximum
    // means that there is none, so a caller must not use it as an upper limit.
    row.value = 350;
    EXPECT_EQ(row.min_num(), 350);
    EXPECT_EQ(row.max_num(), 0);
}

} // namespace
} // namespace KvWorldTest
