// The country posts against the game stand-in: the HUD's titles button opening the panel (tag 4)
// and getting its look back when it closes, the holders (command 142) on the player's country or
// the first held one, the tabs, the holder's tip (command 144) asked once and kept for the last
// touch, and replies without their members.
#include "WorldNetFixture.h"

#include "world/CountryPostPanel.h"
#include "world/CountryPostTip.h"
#include "world/WorldArt.h"
#include "world/WorldUI.h"

#include "engine/LabelTTF.h"

#include <gtest/gtest.h>

namespace KvWorldTest {
namespace {

using Korvane::CountryPostPanel;
using Korvane::KvButton;
using Korvane::UserData;

// Panels come from the HUD's button or from openPanel(), with canned replies for the holders and
// for a single holder's details. Tabs run Wei, Wu, Liang, so tab 1 is country 3 and tab 2 is
// country 2, which differs from the order of the country numbers.
class CountryPostTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        UserData::instance()->reloadSheets();
        // Builds nine names such as wars_yue_big.png. The small picture is a tab's up look, the
        // big one its down look and the third its disabled look.
        for (const char* stem : {"yang", "yue", "beam"})
            for (const char* state : {"_small.png", "_big.png", "_diable.png"})
                addFrame(std::string("wars_") + stem + state, 30, 30);
    }
    // One entry of the info list, with its numbers sent as strings. The name is not escaped, so it
    // must hold no quotes or backslashes.
    static std::string holder(int country, const std::string& name, int post, int uid) {
        return "{\"country\":\"" + std::to_string(country) + "\",\"name\":\"" + name + "\",\"post\":\"" +
               std::to_string(post) + "\",\"uid\":\"" + std::to_string(uid) + "\"}";
    }
    // Wei (1) holds posts 1 and 3, Wu (3) post 5 and a post 9 that the picture has not; Liang none.
    static std::string posts() {
        // The entries of the two countries are interleaved and Wei comes first. The panel
        // therefore has to sort them by country and post, and Wei is the country it falls back to.
        return ok("\"country|getcountrypost\":{\"info\":[" + holder(1, "Cao", 1, 501) + "," +
                  holder(3, "Sun", 5, 503) + "," + holder(1, "Xun", 3, 502) + "," + holder(3, "Lu", 9, 504) +
                  "]}");
    }
    // Only the uid and the officer vary. The tip shows its values in another order than the reply:
    // officer title, union, war score, medals.
    static std::string user(int uid, int officer = 3) {
        return ok("\"country|getpostuserinfo\":{\"id\":\"" + std::to_string(uid) +
                  "\",\"name\":\"x\",\"country\":\"1\",\"union_name\":\"Blue\",\"officer\":\"" +
                  std::to_string(officer) + "\",\"prestige\":\"9\",\"medal\":\"17\",\"war_score\":\"230\"}");
    }
    // The reply is queued before the panel exists, so that it is ready whenever the panel asks.
    // After settle() the holders have been handled and the caller can read the labels at once.
    CountryPostPanel* openPanel(const std::string& reply) {
        answer("country/getCountryPost", reply);
        auto* panel = new CountryPostPanel();
        if (!panel->init()) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        settle();
        return panel;
    }
    // Returns the tip requests since the last call. It clears the whole request log, including
    // other routes, so a call whose result is dropped serves as a reset.
    std::vector<std::string> asked() {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : game.requests())
            if (r.route == "country/getPostUserInfo") out.push_back(r.target + r.body);
        game.clearRequests();
        return out;
    }
    // The result is indexed by post minus one: post 3 is element 2.
    static std::vector<std::string> names(CountryPostPanel* panel) {
        std::vector<std::string> out;
        for (int post = 1; post <= 5; ++post)
            out.push_back(panel->getNameLabel(post)->getString());
        return out;
    }
    // Taken from the same text table as the game, so the checks do not depend on the wording of a
    // vacant post.
    static std::string vacant() { return Korvane::WorldArt::text("world_86"); }
};

TEST_F(CountryPostTest, TheHudsTitlesButtonOpensThePanelAndGetsItsLookBackWhenItCloses) {
    answer("country/getCountryPost", posts());
    Korvane::WorldScene* world = enter(1);
    Korvane::WorldUI* hud = world->getHud();
    ASSERT_NE(hud, nullptr);
    KvButton* titles = hud->getFeatureButtons().at(4);
    // Goes through the button's own delegate instead of calling the HUD, so the wiring between the
    // two is tested as well.
    titles->m_delegate->onButtonClick(titles);
    settle();
    CountryPostPanel* panel = nullptr;
    // The panel is looked for among the direct children of the world scene only, where the HUD has
    // to put it.
    for (eng::Node* child : world->getChildren())
        if (auto* found = dynamic_cast<CountryPostPanel*>(child)) panel = found;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 4);
    EXPECT_EQ(panel->m_panelDelegate, hud);
    // While the panel is open the button keeps its pressed look. The up look further down is
    // therefore a real change caused by the closing.
    EXPECT_EQ(titles->getShownFrameName(), titles->getDownFrameName());
    EXPECT_EQ(panel->getNameLabel(1)->getString(), "Cao");
    panel->onButtonClick(panel->getCloseButton());
    EXPECT_EQ(titles->getShownFrameName(), titles->getUpFrameName());
}

TEST_F(CountryPostTest, TheHoldersOfTheShownCountryAndTheTabsOfCountriesWithout) {
    struct Case {
        const char* what;
        int own;
        int country;
        int tab;
    };
    // A player from country 2, which has no holders, and a player without a country both get Wei,
    // the first country in the reply. Country 3 sits on tab 1.
    const std::vector<Case> cases = {
        {"own country held", 3, 3, 1}, {"own country without holders", 2, 1, 0}, {"no country", 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData::instance()->setCountry(c.own);
        CountryPostPanel* panel = openPanel(posts());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCountry(), c.country);
        EXPECT_EQ(panel->getSelectedTab(), c.tab);
        // Tabs depend on who holds posts and not on the player's country, so Liang's stays
        // disabled even for a player from Liang.
        EXPECT_TRUE(panel->getTab(0)->isEnable());
        EXPECT_TRUE(panel->getTab(1)->isEnable());
        EXPECT_FALSE(panel->getTab(2)->isEnable());
        EXPECT_EQ(panel->getTab(2)->getShownFrameName(), "wars_beam_diable.png");
        EXPECT_EQ(panel->getTab(c.tab)->getShownFrameName(), panel->getTab(c.tab)->getDownFrameName());
        // Closed before the next case opens its own, so that panels do not pile up in the scene.
        panel->onClose();
    }
    UserData::instance()->setCountry(1);
    CountryPostPanel* panel = openPanel(posts());
    ASSERT_NE(panel, nullptr);
    // Xun is the third entry of the reply but fills post 3 by its number, and the posts between
    // stay vacant.
    EXPECT_EQ(names(panel), (std::vector<std::string>{"Cao", vacant(), "Xun", vacant(), vacant()}));
    // Wu's tab: its post 5, the post 9 skipped; the old tab back to its up look.
    panel->onButtonClick(panel->getTab(1));
    EXPECT_EQ(panel->getCountry(), 3);
    EXPECT_EQ(names(panel), (std::vector<std::string>{vacant(), vacant(), vacant(), vacant(), "Sun"}));
    EXPECT_EQ(panel->getTab(0)->getShownFrameName(), "wars_yang_small.png");
    EXPECT_EQ(panel->getTab(1)->getShownFrameName(), "wars_yue_big.png");
    // Touching the tab that is already chosen changes nothing.
    panel->onButtonClick(panel->getTab(1));
    EXPECT_EQ(panel->getSelectedTab(), 1);
}

TEST_F(CountryPostTest, TheTipIsAskedOnceAndShowsOnlyTheLastTouchedHolder) {
    UserData::instance()->setCountry(1);
    CountryPostPanel* panel = openPanel(posts());
    ASSERT_NE(panel, nullptr);
    // Empties the request log, so that the count below starts at zero.
    asked();
    answer("country/getPostUserInfo", user(501));
    panel->onButtonClick(panel->getPostButton(1));
    // The second click comes before the reply to the first. It is for the same holder, so no new
    // request goes out.
    panel->onButtonClick(panel->getPostButton(1));
    settle();
    ASSERT_EQ(asked().size(), 1u);
    ASSERT_NE(panel->getTip(), nullptr);
    EXPECT_EQ(panel->getTip()->getPosition().x, panel->getPostButton(1)->getPosition().x);
    // Value 0 is a title looked up from officer number 3, while the other values are shown as they
    // came.
    EXPECT_EQ(panel->getTip()->getValue(0)->getString(), "县尉");
    EXPECT_EQ(panel->getTip()->getValue(1)->getString(), "Blue");
    EXPECT_EQ(panel->getTip()->getValue(2)->getString(), "230");
    EXPECT_EQ(panel->getTip()->getValue(3)->getString(), "17");

    // A late answer for the first holder after the second was touched is ignored.
    answer("country/getPostUserInfo", user(501, 1));
    // The replies are queued in the order of the clicks below. Their officers differ, 1 and 5, so
    // the title in the tip tells which reply was used.
    answer("country/getPostUserInfo", user(502, 5));
    // Lifting the finger closes the tip and forgets the holder, so touching post 1 again asks the
    // server again.
    panel->onTouchUp(nullptr, nullptr);
    EXPECT_EQ(panel->getTip(), nullptr);
    panel->onButtonClick(panel->getPostButton(1));
    panel->onButtonClick(panel->getPostButton(3));
    settle();
    // Both requests were sent: the first is not called back, its answer is just dropped when it
    // arrives.
    EXPECT_EQ(asked().size(), 2u);
    ASSERT_NE(panel->getTip(), nullptr);
    EXPECT_EQ(panel->getTip()->getValue(0)->getString(), "太守");
    EXPECT_EQ(panel->getTip()->getPosition().x, panel->getPostButton(3)->getPosition().x);

    // A vacant post and a change of tab close it.
    panel->onButtonClick(panel->getPostButton(2));
    EXPECT_EQ(panel->getTip(), nullptr);
    // A uid of 0 means that no holder is being asked about. A vacant post has no uid to ask for,
    // so no request follows.
    EXPECT_EQ(panel->getTipUid(), 0);
    EXPECT_TRUE(asked().empty());
}

TEST_F(CountryPostTest, RepliesWithoutTheirMembersShowBadDataAndLeaveThePanelUsable) {
    struct Case {
        const char* what;
        std::string body;
        bool badData;
    };
    // Only a reply without the command's own member raises the dialog. A missing or empty list
    // means that there are no holders, and entries that are not objects are skipped.
    const std::vector<Case> cases = {
        {"no member", ok("\"country|other\":{}"), true},
        {"no info", ok("\"country|getcountrypost\":{}"), false},
        {"empty info", ok("\"country|getcountrypost\":{\"info\":[]}"), false},
        {"entries not objects", ok("\"country|getcountrypost\":{\"info\":[\"x\",1]}"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountryPostPanel* panel = openPanel(c.body);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shownDialog() != nullptr, c.badData);
        closeDialogs();
        // -1 stands for no country shown, since there is no holder to fall back to.
        EXPECT_EQ(panel->getCountry(), -1);
        EXPECT_EQ(names(panel), std::vector<std::string>(5, vacant()));
        // A touch on a post without a holder must leave the panel idle, even when no country is
        // shown.
        panel->onButtonClick(panel->getPostButton(1));
        EXPECT_EQ(panel->getTipUid(), 0);
        panel->onClose();
    }
    // The second part needs a real holder on post 1, so the player is put into Wei and the full
    // list is used.
    UserData::instance()->setCountry(1);
    CountryPostPanel* panel = openPanel(posts());
    ASSERT_NE(panel, nullptr);
    answer("country/getPostUserInfo", ok("\"country|other\":{}"));
    panel->onButtonClick(panel->getPostButton(1));
    settle();
    // For the tip too, a reply without its member raises the dialog, and no tip is built from it.
    EXPECT_NE(shownDialog(), nullptr);
    closeDialogs();
    EXPECT_EQ(panel->getTip(), nullptr);
}

} // namespace
} // namespace KvWorldTest
