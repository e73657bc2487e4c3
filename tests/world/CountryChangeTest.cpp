// Changing country against the game stand-in: the window the bag's seam opens, the buttons the
// server's list (command 131) and the player's own country leave, a list that offers nothing, the
// change (command 148) accepted into the world map or refused, and replies without their member.
#include "WorldNetFixture.h"

#include "frame/KvLoading.h"
#include "home/KvHubSeams.h"
#include "world/SelectCountryPanel.h"

#include <gtest/gtest.h>

namespace KvWorldTest {
namespace {

using Korvane::KvHubSeams;
using Korvane::SelectCountryPanel;
using Korvane::UserData;
using Korvane::WorldScene;

class CountryChangeTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        for (const char* name : {"wars_join_backup.png", "wars_join_backdown.png", "wars_join_addup.png",
                                 "wars_join_adddown.png", "wars_join_adddisable.png", "wars_join_yang.png",
                                 "wars_join_liang.png", "wars_join_yue.png", "wars_join_yang_invalid.png",
                                 "wars_join_liang_invalid.png", "wars_join_yue_invalid.png"})
            addFrame(name, 40, 40);
    }
    // Searches depth first and returns the first window met. A null node means the running scene,
    // so a plain find() tells whether the window is open at all.
    static SelectCountryPanel* find(eng::Node* node = nullptr) {
        if (!node) node = eng::Director::instance()->getRunningScene();
        if (!node) return nullptr;
        if (auto* panel = dynamic_cast<SelectCountryPanel*>(node)) return panel;
        for (eng::Node* child : node->getChildren())
            if (SelectCountryPanel* found = find(child)) return found;
        return nullptr;
    }
    // Opens the window as the bag's confirmation does, with the list answered.
    SelectCountryPanel* openWith(const std::string& list) {
        // The reply has to be in place before the window opens, because opening it asks for the
        // list; settle() then lets the answer arrive.
        answer("country/getCountry", list);
        KvHubSeams::sceneWindows().call(KvHubSeams::kChangeCountry);
        settle();
        return find();
    }
    // Builds the list reply with its numbers as strings, as in "country":"2". An empty vector
    // gives an empty list, which is still a valid reply.
    static std::string listOf(const std::vector<int>& ids) {
        std::string items;
        for (int id : ids)
            items += (items.empty() ? "" : ",") + std::string("{\"country\":\"") + std::to_string(id) +
                     "\",\"city_num\":\"2\"}";
        return ok("\"country|getcountry\":{\"list\":[" + items + "]}");
    }
    // Button i stands for country i + 1, so {true, false, true} means that countries 1 and 3 can
    // be chosen.
    static std::vector<bool> enabled(SelectCountryPanel* panel) {
        return {panel->getCountryButton(0)->isEnable(), panel->getCountryButton(1)->isEnable(),
                panel->getCountryButton(2)->isEnable()};
    }
    // Target and body are joined so that a parameter is found in whichever of the two it was sent.
    std::vector<std::string> shifts() {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : game.requests())
            if (r.route == "props/shiftCountry") out.push_back(r.target + "|" + r.body);
        return out;
    }
};

TEST_F(CountryChangeTest, ThePlayersOwnCountryAndUnlistedOnesCannotBeChosen) {
    struct Case {
        const char* what;
        int own;
        std::vector<int> listed;
        std::vector<bool> buttons;
        int selected;
    };
    // The expected selection is the first enabled button. For "country 1 missing" the list holds 2
    // and 3 and the player owns 3, which leaves country 2, index 1. In the last case 7 and 0 match
    // no button, so country 3 at index 2 remains.
    const std::vector<Case> cases = {
        {"country 2 of three", 2, {1, 2, 3}, {true, false, true}, 0},
        {"country 1 of three", 1, {1, 2, 3}, {false, true, true}, 1},
        {"country 1 missing", 3, {2, 3}, {false, true, false}, 1},
        {"no country of his own", 0, {1, 2, 3}, {true, true, true}, 0},
        {"unknown ids skipped", 1, {7, 0, 3}, {false, false, true}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData::instance()->setCountry(c.own);
        SelectCountryPanel* panel = openWith(listOf(c.listed));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(enabled(panel), c.buttons);
        EXPECT_EQ(panel->getSelectIndex(), c.selected);
        EXPECT_EQ(panel->getFlashed(), c.selected);
        EXPECT_TRUE(panel->getConfirmButton()->isEnable());
        // The window is closed before the next case; otherwise find() could return this one again.
        panel->onButtonClick(panel->getCloseButton());
        EXPECT_EQ(find(), nullptr);
    }
}

// The selected index would have no value and the confirm button would send a country never offered.
TEST_F(CountryChangeTest, AListThatOffersNothingLeavesNoSelectionAndSendsNothing) {
    // Two ways to offer nothing: an empty list, and a list with just the player's own country.
    for (const std::vector<int>& listed : {std::vector<int>{}, std::vector<int>{2}}) {
        UserData::instance()->setCountry(2);
        SelectCountryPanel* panel = openWith(listOf(listed));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(enabled(panel), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(panel->getSelectIndex(), -1);
        EXPECT_EQ(panel->getFlashed(), -1);
        EXPECT_FALSE(panel->getConfirmButton()->isEnable());
        // The handler is called directly, without a touch on the disabled button, so the request
        // log must show that nothing went out.
        panel->onButtonClick(panel->getConfirmButton());
        settle();
        EXPECT_TRUE(shifts().empty());
        panel->onButtonClick(panel->getCloseButton());
    }
}

TEST_F(CountryChangeTest, AChosenCountryIsSentAndAnAcceptedChangeEntersTheWorld) {
    UserData::instance()->setCountry(2);
    SelectCountryPanel* panel = openWith(listOf({1, 2, 3}));
    ASSERT_NE(panel, nullptr);
    // Index 2 is country 3, which is the id expected in the request below.
    panel->onButtonClick(panel->getCountryButton(2));
    EXPECT_EQ(panel->getSelectIndex(), 2);
    EXPECT_EQ(panel->getFlashed(), 2);

    // Refused: the window stays with the same choice.
    answer("props/shiftCountry", ok("\"props|shiftcountry\":{\"is_ok\":\"0\"}"));
    panel->onButtonClick(panel->getConfirmButton());
    settle();
    // One press must send one request; the log is not cleared, so this is checked before the next
    // press.
    ASSERT_EQ(shifts().size(), 1u);
    EXPECT_NE(shifts()[0].find("id=3"), std::string::npos);
    EXPECT_EQ(find(), panel);
    EXPECT_EQ(panel->getSelectIndex(), 2);
    // A refusal takes the loading cover away and opens no box, so the player can press confirm
    // again, as the next steps do.
    EXPECT_EQ(panel->getLoading(), nullptr);
    EXPECT_EQ(shownDialog(), nullptr);

    // Broken: the bad-data box, the window stays.
    answer("props/shiftCountry", ok("\"props|other\":{}"));
    panel->onButtonClick(panel->getConfirmButton());
    settle();
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_EQ(find(), panel);

    answer("props/shiftCountry", ok("\"props|shiftcountry\":{\"is_ok\":\"1\"}"));
    answerChain(3);
    // The scene change takes the window off its parent, which could free it. The extra reference
    // keeps the pointer good for the checks after the change and is given back there.
    panel->retain();
    panel->onButtonClick(panel->getConfirmButton());
    settle();
    ASSERT_NE(panel->getLoading(), nullptr);
    // With the change accepted, the window cannot be closed while the world is loading.
    EXPECT_FALSE(panel->getCloseButton()->isEnable());
    // The world map reads the new country itself; the window leaves the player's as it was.
    EXPECT_EQ(UserData::instance()->getCountry(), 2);
    // Steps until the world map is the running scene, with a limit of 1200 steps so that a failed
    // load ends in a failed check and not in an endless loop.
    for (int frame = 0;
         frame < 60 * 20 && eng::Director::instance()->getRunningScene() != WorldScene::current(); ++frame)
        eng::TestKit::step();
    // Checked before the comparison, since a null current() would make it meaningless.
    ASSERT_NE(WorldScene::current(), nullptr);
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), WorldScene::current());
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
    settle();
    // The new country is there once the world's own replies have been handled.
    EXPECT_EQ(UserData::instance()->getCountry(), 3);
}

TEST_F(CountryChangeTest, AListWithoutItsMemberShowsBadDataAndKeepsTheWindow) {
    UserData::instance()->setCountry(1);
    SelectCountryPanel* panel = openWith(ok("\"country|other\":{}"));
    // The bad-data box does not close the window; it stays with no selection and confirm disabled,
    // the same state as after an empty list.
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_EQ(panel->getSelectIndex(), -1);
    EXPECT_FALSE(panel->getConfirmButton()->isEnable());
    EXPECT_EQ(find(), panel);
}

} // namespace
} // namespace KvWorldTest
