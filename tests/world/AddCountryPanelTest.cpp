// The country-joining window as the main menu opens it: its own copy of the countries, the pop-in
// inside the opening layer with its dimming and open notice, and the back button closing it.
#include "world/AddCountryPanel.h"

#include "ui/UiFixture.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"
#include "ui/KvDialogPanelDelegate.h"
#include "world/WorldScene.h"

#include "engine/LayerColor.h"

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Builds the country-joining window directly, hangs it under a plain menu node and checks what its
// getters and its delegate report. The countries come from the static WorldScene::countryList,
// which SetUp fills and TearDown empties so that no rows pass on to the next test. The listener
// turns notices into strings, and "close-detached" would show that the close notice came after the
// window had left its parent. A test sets the delegate before showing the window, then runs the
// engine's time to let the pop-in finish.
struct Listener : KvDialogPanelDelegate {
    void onDialogPanelOpen(KvDialogPanel*) override { log.push_back("open"); }
    void onDialogPanelClose(KvDialogPanel* panel) override {
        log.push_back(panel->getParent() ? "close" : "close-detached");
    }
    std::vector<std::string> log;
};

class AddCountryPanelTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The frame size enters the back button's expected place: 480 - 30 - 6 = 444 across and
        // 320 - 30 - 4 = 286 up.
        addFrame("wars_join_backup.png", 30, 30);
        addFrame("wars_join_backdown.png", 30, 30);
        m_menu = eng::Node::create(); // the main menu layer the panel opens in
        m_menu->setContentSize(eng::Size(480, 320));
        m_scene->addChild(m_menu);
        WorldScene::countryList = {{1, 5, 4, {}, 0, 0}, {2, 0, 1, {}, 0, 0}, {3, 7, 7, {}, 0, 0}};
    }
    void TearDown() override {
        WorldScene::countryList.clear();
        UiFixture::TearDown();
    }
    static AddCountryPanel* opened(const std::vector<CountryInfo>& countries) {
        AddCountryPanel* panel = new AddCountryPanel();
        // Autoreleased before init, so a panel whose init fails needs no release here and the
        // caller just gets null.
        panel->autorelease();
        return panel->init(countries) ? panel : nullptr;
    }

    eng::Node* m_menu = nullptr;
};

TEST_F(AddCountryPanelTest, KeepsItsOwnCopyOfTheCountries) {
    AddCountryPanel* panel = opened(WorldScene::countryList);
    ASSERT_NE(panel, nullptr);
    // Changes both a value and the length of the source. A panel that kept a reference would now
    // report 0 cities for the first country and a list of two.
    WorldScene::countryList[0].city_num = 0;
    WorldScene::countryList.pop_back();
    ASSERT_EQ(panel->getCountries().size(), 3u);
    EXPECT_EQ(panel->getCountries()[0].country, 1);
    EXPECT_EQ(panel->getCountries()[0].city_num, 5);
    EXPECT_EQ(panel->getCountries()[2].country, 3);
    EXPECT_EQ(panel->getCountries()[2].city_num, 7);
}

TEST_F(AddCountryPanelTest, PopsInInsideTheMenuDimmedAndClosesThroughItsBackButton) {
    Listener listener;
    AddCountryPanel* panel = opened(WorldScene::countryList);
    ASSERT_NE(panel, nullptr);
    panel->m_panelDelegate = &listener;
    panel->showInParent(m_menu, true);
    EXPECT_EQ(panel->getParent(), m_menu);
    EXPECT_EQ(panel->getZOrder(), KvDialogPanel::kPanelZOrder);
    // The dimming is not there when the window is shown; it and the open notice are expected after
    // the 0.3 seconds run below.
    EXPECT_EQ(panel->getDimCover(), nullptr);
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(listener.log, std::vector<std::string>{"open"});
    ASSERT_NE(panel->getDimCover(), nullptr);
    EXPECT_EQ(panel->getDimCover()->getOpacity(), 200);
    EXPECT_EQ(panel->getDimCover()->getZOrder(), -1);

    KvButton* back = panel->getCloseButton();
    ASSERT_NE(back, nullptr);
    // Top-right corner, 6 from the right and 4 from the top.
    EXPECT_EQ(back->getPosition(), eng::Point(480 - 30 - 6, 320 - 30 - 4));
    // Closing takes the panel out of its parent, which could free it. This reference keeps it
    // alive for the getParent() check and is given back at the end.
    panel->retain();
    eng::TestKit::tap(KvNodeHelper::getCenterPositionInScreen(back));
    eng::TestKit::step();
    EXPECT_EQ(listener.log, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(AddCountryPanelTest, ShownWithoutAnimationItIsNeitherDimmedNorAnnounced) {
    Listener listener;
    // An empty list is valid input: init still succeeds and the window opens with no countries.
    AddCountryPanel* panel = opened({});
    ASSERT_NE(panel, nullptr);
    panel->m_panelDelegate = &listener;
    panel->showInParent(m_menu, false);
    eng::TestKit::advance(0.3f);
    EXPECT_TRUE(listener.log.empty());
    EXPECT_EQ(panel->getDimCover(), nullptr);
    EXPECT_TRUE(panel->getCountries().empty());
}

} // namespace
