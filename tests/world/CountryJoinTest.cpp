// Joining a country against the game stand-in: the hub opening the joining window with the world's
// list, the countries that light up, the server's assignment (command 112) with its refusals and
// broken replies, the roulette's slowing and its stop on the assigned country (the player's and the
// union's country set only then), the loading and the fade into the world map.
#include "WorldNetFixture.h"

#include "frame/KvLoading.h"
#include "home/KvFirstScene.h"
#include "model/UnionModel.h"
#include "world/AddCountryPanel.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace KvWorldTest {
namespace {

using Korvane::AddCountryPanel;
using Korvane::CountryInfo;
using Korvane::KvButton;
using Korvane::UserData;
using Korvane::WorldScene;

// The tests drive the panel in two ways: through the hub, as a player meets it, or by open(),
// which puts it straight into the fixture's scene. Either way a reply must be queued with assign()
// before join() clicks, because join() settles and returns only after the reply has been handled.
class CountryJoinTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        // Several tests compare getShownFrameName() with these names, so the frames are registered
        // before a panel is built. The pictures yang, liang and yue belong to countries 1, 2 and
        // 3, and the _invalid ones to a country that holds no city.
        for (const char* name : {"wars_join_backup.png", "wars_join_backdown.png", "wars_join_addup.png",
                                 "wars_join_adddown.png", "wars_join_adddisable.png", "wars_join_yang.png",
                                 "wars_join_liang.png", "wars_join_yue.png", "wars_join_yang_invalid.png",
                                 "wars_join_liang_invalid.png", "wars_join_yue_invalid.png"})
            addFrame(name, 40, 40);
    }
    void TearDown() override {
        // The model is a singleton that outlives the test, and a stopped roulette writes the
        // assigned country into it. Without the reset the next test would start with that country.
        Korvane::UnionModel::instance()->country = 0;
        WorldNetFixture::TearDown();
    }
    // Depth-first search that returns the first panel in child order, or null when there is no
    // running scene or no panel in it. A null argument means the running scene, which is why the
    // recursion relies on children being non-null.
    static AddCountryPanel* find(eng::Node* node = nullptr) {
        if (!node) node = eng::Director::instance()->getRunningScene();
        if (!node) return nullptr;
        if (auto* panel = dynamic_cast<AddCountryPanel*>(node)) return panel;
        for (eng::Node* child : node->getChildren())
            if (AddCountryPanel* found = find(child)) return found;
        return nullptr;
    }
    // When init() fails, the reference from new is released here and the caller gets null. On
    // success that reference goes to the autorelease pool and the parent keeps the panel, so a
    // test that reads the panel after its removal must retain it first.
    AddCountryPanel* open(const std::vector<CountryInfo>& countries) {
        auto* panel = new AddCountryPanel();
        if (!panel->init(countries)) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        return panel;
    }
    // Lists countries 1, 2 and 3 in that order and gives each the same number for both of its city
    // counts. A count of 0 makes the country one the roulette leaves out.
    static std::vector<CountryInfo> holding(int wei, int liang, int wu) {
        return {{1, wei, wei, {}, 0, 0}, {2, liang, liang, {}, 0, 0}, {3, wu, wu, {}, 0, 0}};
    }
    // The country goes in as text because the reply carries its numbers as JSON strings. That also
    // lets a caller send values outside 1 to 3.
    void assign(const std::string& country) {
        answer("country/addCountry", ok("\"country|addcountry\":{\"country\":\"" + country + "\"}"));
    }
    void join(AddCountryPanel* panel) {
        panel->onButtonClick(panel->getJoinButton());
        settle();
    }
    // Steps until the roulette stops, recording each step's delay; false past the frame cap.
    static bool roll(AddCountryPanel* panel, std::vector<int>& delays) {
        // Starting from the present step leaves the initial delay out of the record, so the first
        // entry belongs to the step after it. The step that stops the roulette is recorded as
        // well.
        int last = panel->getStep();
        for (int frame = 0; frame < 60 * 30 && !panel->isStopped(); ++frame) {
            eng::TestKit::step();
            if (panel->getStep() != last) {
                delays.push_back(panel->getDelay());
                last = panel->getStep();
            }
        }
        // The loop also ends after 1800 frames, so callers must assert this result before they
        // trust the step or the highlight.
        return panel->isStopped();
    }
};

TEST_F(CountryJoinTest, TheHubRollsToTheAssignedCountryAndEntersTheWorld) {
    // The role gets a union because the test also checks that the union's country is set at the
    // stop.
    UserData::instance()->setUnionId(9);
    // Liang holds no city.
    enter(0, 3, 0, 3);
    eng::TestKit::step();
    EXPECT_NE(dynamic_cast<Korvane::KvFirstScene*>(eng::Director::instance()->getRunningScene()), nullptr);
    eng::TestKit::step(30);
    AddCountryPanel* panel = find();
    ASSERT_NE(panel, nullptr);
    // Country 2 holds no city and is left out, so the roulette runs over two entries only.
    EXPECT_EQ(panel->getRandomList(), (std::vector<int>{1, 3}));
    // Buttons are indexed by country minus one: index 1 is country 2, dark here, and index 2 is
    // country 3.
    EXPECT_EQ(panel->getCountryButton(1)->getShownFrameName(), "wars_join_liang_invalid.png");
    EXPECT_EQ(panel->getCountryButton(2)->getShownFrameName(), "wars_join_yue.png");

    // The hub's entry points the channel at the zone it reads; the stand-in is the zone here.
    Korvane::SetFile::instance()->domin = game.host();
    assign("3");
    // The panel leaves its parent when the world map takes over, and the test still reads it
    // afterwards. Without this reference the pointer could dangle by then.
    panel->retain();
    join(panel);
    // The reply has arrived and both buttons are locked, yet the player's country is still 0. The
    // assigned country is held back until the roulette stops.
    EXPECT_TRUE(panel->isRolling());
    EXPECT_FALSE(panel->getJoinButton()->isEnable());
    EXPECT_FALSE(panel->getCloseButton()->isEnable());
    EXPECT_EQ(UserData::instance()->getCountry(), 0);

    // The delay at step 0 is put in by hand, so that an index into delays equals the step number.
    std::vector<int> delays{panel->getDelay()};
    int countryBeforeStop = -1;
    for (int frame = 0; frame < 60 * 30 && !panel->isStopped(); ++frame) {
        // Read before each step, so after the loop it holds the country as it was just before the
        // stopping frame. A country set too early would show here.
        countryBeforeStop = UserData::instance()->getCountry();
        const int before = panel->getStep();
        eng::TestKit::step();
        if (panel->getStep() != before && !panel->isStopped()) delays.push_back(panel->getDelay());
    }
    ASSERT_TRUE(panel->isStopped());
    EXPECT_EQ(countryBeforeStop, 0);
    // 288 falling by 12 to 60 at step 19, then rising by 12 a step.
    ASSERT_GE(delays.size(), 41u);
    // The turning point checks out as 288 - 19 * 12 = 60. From there 21 rises up to step 40 give
    // 60 + 21 * 12 = 312.
    EXPECT_EQ(delays[0], 288);
    EXPECT_EQ(delays[19], 60);
    EXPECT_EQ(delays[20], 72);
    EXPECT_EQ(delays[40], 312);
    // The roulette stops at the first step from 41 on whose entry is the assigned country. A list
    // of at most three countries reaches each of them by step 43.
    EXPECT_GE(panel->getStep(), 41);
    EXPECT_LE(panel->getStep(), 43);
    // The highlight is a button index, so country 3 reads as 2.
    EXPECT_EQ(panel->getFlashed(), 2);
    EXPECT_EQ(UserData::instance()->getCountry(), 3);
    EXPECT_EQ(Korvane::UnionModel::instance()->country, 3);

    // Two seconds later the loading screen, then the world map through the fade.
    answerChain(3);
    // The two advances straddle the two-second wait: 1.9 s is still too early, and 2.1 s in total
    // is past it.
    eng::TestKit::advance(1.9f);
    EXPECT_EQ(panel->getLoading(), nullptr);
    eng::TestKit::advance(0.2f);
    EXPECT_NE(panel->getLoading(), nullptr);
    for (int frame = 0; frame < 60 * 20 && WorldScene::current() == nullptr; ++frame)
        eng::TestKit::step();
    ASSERT_NE(WorldScene::current(), nullptr);
    // The world scene exists before it is the running one, because the fade lies between the two.
    // The first loop waits for its creation and this one for the end of the fade.
    for (int frame = 0;
         frame < 60 * 20 && eng::Director::instance()->getRunningScene() != WorldScene::current(); ++frame)
        eng::TestKit::step();
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), WorldScene::current());
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
    settle();
    EXPECT_EQ(WorldScene::current()->selfCountryInfo().country, 3);
}

// The two city counts differ on purpose: country 2 has 0 and 1 and stays dark, so the first count
// decides. The roulette keeps the order of the list, {3, 1}, while the buttons stay ordered by
// country number.
TEST_F(CountryJoinTest, OnlyCountriesHoldingCitiesLightUpInTheListsOrder) {
    AddCountryPanel* panel = open({{3, 7, 7, {}, 0, 0}, {2, 0, 1, {}, 0, 0}, {1, 5, 4, {}, 0, 0}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRandomList(), (std::vector<int>{3, 1}));
    EXPECT_EQ(panel->getCountryButton(0)->getShownFrameName(), "wars_join_yang.png");
    EXPECT_EQ(panel->getCountryButton(1)->getShownFrameName(), "wars_join_liang_invalid.png");
    EXPECT_EQ(panel->getCountryButton(2)->getShownFrameName(), "wars_join_yue.png");
    // Lit or dark, the country buttons take no touch, since the server picks the country and not
    // the player.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(panel->getCountryButton(i)->isEnable());
    // -1 means that no button is highlighted, which is the state before the first roll.
    EXPECT_EQ(panel->getFlashed(), -1);
}

TEST_F(CountryJoinTest, BackStaysUsableUntilTheRouletteAndRefusalsReenableJoining) {
    AddCountryPanel* panel = open(holding(3, 2, 3));
    ASSERT_NE(panel, nullptr);
    // badData tells whether the reply should raise a dialog. A refusal raises none.
    struct Case {
        const char* what;
        std::string body;
        bool badData;
    };
    // The values 0, 5 and -1 lie outside the countries 1 to 3 and count as refusals, and so does a
    // missing country. Only a reply without the command's own member is bad data.
    const std::vector<Case> cases = {
        {"refused", ok("\"country|addcountry\":{\"country\":\"0\"}"), false},
        {"unknown country", ok("\"country|addcountry\":{\"country\":\"5\"}"), false},
        {"negative country", ok("\"country|addcountry\":{\"country\":\"-1\"}"), false},
        {"no country member", ok("\"country|addcountry\":{}"), false},
        {"no reply member", ok("\"other\":{}"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answer("country/addCountry", c.body);
        panel->onButtonClick(panel->getJoinButton());
        // Checked before settle(): joining is locked from the click on, which prevents a second
        // request while the first is pending, but the way back stays open.
        EXPECT_FALSE(panel->getJoinButton()->isEnable());
        EXPECT_TRUE(panel->getCloseButton()->isEnable());
        settle();
        EXPECT_TRUE(panel->getJoinButton()->isEnable());
        EXPECT_TRUE(panel->getCloseButton()->isEnable());
        EXPECT_FALSE(panel->isRolling());
        EXPECT_EQ(shownDialog() != nullptr, c.badData);
        // A dialog left open would be found by the next case and spoil its check.
        closeDialogs();
        EXPECT_EQ(UserData::instance()->getCountry(), 0);
    }
    // A server error leaves only the way back.
    game.reply("country/addCountry", devserver::GameReply::stateError("err_x"));
    panel->onButtonClick(panel->getJoinButton());
    settle();
    closeDialogs();
    // Unlike the refusals above, the error does not turn the join button on again.
    EXPECT_FALSE(panel->getJoinButton()->isEnable());
    EXPECT_TRUE(panel->getCloseButton()->isEnable());
    // Closing takes the panel out of its parent, and getParent() is read after that.
    panel->retain();
    panel->onButtonClick(panel->getCloseButton());
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

// With one entry, step 41 gives 41 mod 1 = 0, which is Liang, so the roulette stops at the
// earliest step allowed.
TEST_F(CountryJoinTest, OneCountryWithCitiesKeepsItsHighlightAndStopsAtStep41) {
    AddCountryPanel* panel = open(holding(0, 4, 0));
    ASSERT_NE(panel, nullptr);
    assign("2");
    join(panel);
    std::vector<int> delays;
    ASSERT_TRUE(roll(panel, delays));
    EXPECT_EQ(panel->getStep(), 41);
    EXPECT_EQ(panel->getFlashed(), 1);
    EXPECT_EQ(UserData::instance()->getCountry(), 2);
}

// Country 3 is the odd entry and is reached at step 41. Country 1 would be entry 0 and would need
// step 42, as 42 mod 2 = 0.
TEST_F(CountryJoinTest, TwoCountriesStopAtStep41Or42) {
    AddCountryPanel* panel = open(holding(2, 0, 2));
    ASSERT_NE(panel, nullptr);
    assign("3");
    join(panel);
    std::vector<int> delays;
    ASSERT_TRUE(roll(panel, delays));
    // Entry 41 mod 2 of {1, 3} is 3.
    EXPECT_EQ(panel->getStep(), 41);
    EXPECT_EQ(panel->getFlashed(), 2);
}

// Without a stopping step the roulette would divide by an empty list or search for ever.
TEST_F(CountryJoinTest, TheRouletteStopsAtOnceWhenTheAssignedCountryCannotShow) {
    struct Case {
        const char* what;
        std::vector<CountryInfo> list;
    };
    // Country 2 is assigned in each case and is missing from the roulette's list in each: the list
    // is empty, then {1, 3}, then empty again.
    const std::vector<Case> cases = {{"no country holds cities", holding(0, 0, 0)},
                                     {"the assigned country holds none", holding(3, 0, 3)},
                                     {"an empty list", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has set the country to 2. Without this reset the check for 2 below would
        // pass even if nothing were written.
        UserData::instance()->setCountry(0);
        AddCountryPanel* panel = open(c.list);
        ASSERT_NE(panel, nullptr);
        assign("2");
        join(panel);
        // Already stopped when join() returns and still on step 0, so no roll took place. The
        // assigned country's button is highlighted all the same and the country is set.
        EXPECT_TRUE(panel->isStopped());
        EXPECT_EQ(panel->getStep(), 0);
        EXPECT_EQ(panel->getFlashed(), 1);
        EXPECT_EQ(UserData::instance()->getCountry(), 2);
        // The stop without a roll leads to the same two-second wait and then to the loading
        // screen.
        eng::TestKit::advance(2.1f);
        EXPECT_NE(panel->getLoading(), nullptr);
        // The reference keeps the panel valid through its own removal. It is taken down here so
        // that the next case starts without an old panel in the scene.
        panel->retain();
        panel->removeFromParentAndCleanup(true);
        panel->release();
        eng::TestKit::step();
    }
}

} // namespace
} // namespace KvWorldTest
