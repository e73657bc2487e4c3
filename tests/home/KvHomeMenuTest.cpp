// The home menu's presses on the real home city scene: the manage button through the scene into the
// management panel, the market and officer windows asked of the folders above through the home seams
// (with the market's page), the task button asking the quest controller for its panel, and
// KvHomeScene::Goto 1 and 2 opening the market on its resources and market pages.
#include "HomeCityFixture.h"
#include "support/GuideViewDouble.h"

#include "frame/KvJsonParser.h"
#include "home/KvBuildManagePanel.h"
#include "home/KvHomeSeams.h"
#include "model/Errand.h"
#include "model/MainErrandModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Korvane {

namespace {

// Presses menu buttons and calls scene jumps, then checks what they asked for. Recorders installed
// at the home seams before the city is entered turn each market or officer request into an entry
// of a shared list, which the test empties before an action and compares whole afterwards. The
// management and task buttons are checked by their results instead: a panel on the layer and a
// count in a guide view double.
struct WindowAsked {
    int window;
    eng::Node* parent;
    int arg;
    bool operator==(const WindowAsked& o) const {
        return window == o.window && parent == o.parent && arg == o.arg;
    }
};

// Lets a failed comparison print the window, parent and argument in readable form.
std::ostream& operator<<(std::ostream& out, const WindowAsked& w) {
    return out << "window " << w.window << " over " << w.parent << " arg " << w.arg;
}

// Calls the button's delegate directly, without touch or hit test. A failed assertion leaves only
// this helper, and the calling test runs on.
void press(KvButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->m_delegate, nullptr);
    button->m_delegate->onButtonClick(button);
}

} // namespace

class KvHomeMenuTest : public HomeCityFixture {
protected:
    void SetUp() override {
        HomeCityFixture::SetUp();
        for (int window : {KvHomeSeams::kMarket, KvHomeSeams::kOfficer})
            KvHomeSeams::windows().install(window, [this, window](eng::Node* parent, int arg) {
                asked.push_back({window, parent, arg});
            });
        layer = enterHome();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_NE(layer, nullptr);
        menu = KvHomeScene::current()->getMenu();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // The recorders capture this fixture, so they must be gone before it is destroyed; a later
        // request would otherwise write into a dead object.
        KvHomeSeams::windows().remove(KvHomeSeams::kMarket);
        KvHomeSeams::windows().remove(KvHomeSeams::kOfficer);
        MainErrandModel::instance()->clearData();
        HomeCityFixture::TearDown();
    }

    std::vector<WindowAsked> asked;
    KvHomeLayer* layer = nullptr;
    KvHomeMenuLayer* menu = nullptr;
};

TEST_F(KvHomeMenuTest, MarketOfficerAndGotoAskForTheirWindowsOverTheMenu) {
    const struct {
        const char* what;
        std::function<void(KvHomeMenuLayer*)> act;
        WindowAsked expected;
    } cases[] = {
        {"market button",
         [](KvHomeMenuLayer* m) { press(m->getMarketButton()); },
         {KvHomeSeams::kMarket, nullptr, 0}},
        {"officer button",
         [](KvHomeMenuLayer* m) { press(m->getOfficerButton()); },
         {KvHomeSeams::kOfficer, nullptr, 0}},
        {"Goto 1", [](KvHomeMenuLayer*) { KvHomeScene::Goto(1, 0); }, {KvHomeSeams::kMarket, nullptr, 1}},
        {"Goto 2", [](KvHomeMenuLayer*) { KvHomeScene::Goto(2, 0); }, {KvHomeSeams::kMarket, nullptr, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        c.act(menu);
        WindowAsked expected = c.expected;
        // The table leaves the parent null and it is filled in here, as all four actions must name
        // the menu as parent.
        expected.parent = menu;
        // Comparing the whole list also catches a second request or one for the wrong window.
        EXPECT_EQ(asked, std::vector<WindowAsked>{expected});
    }
}

TEST_F(KvHomeMenuTest, TheManageButtonOpensTheManagementPanelThroughTheScene) {
    EXPECT_EQ(menu->getManageButton()->m_delegate, KvHomeScene::current());
    // Shows that the panel found afterwards was made by the press.
    ASSERT_EQ(layer->getManagePanel(), nullptr);
    press(menu->getManageButton());
    KvBuildManagePanel* panel = layer->getManagePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getParent(), nullptr);
}

TEST_F(KvHomeMenuTest, TheTaskButtonAsksTheQuestControllerForItsPanel) {
    // Must be alive during the press, because it does the counting.
    GuideTestKit::GuideView view;
    const char* reply = R"({"state":1,"Errand|upCurErrandInfo":{"info":[{"id":7,"e_id":1,"e_type":1,)"
                        R"("status":0,"completion_status":[[0,0]]}],"del":[]}})";
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(reply));
    // The press is only meaningful once the reply has produced a main task, so this stops the test
    // early if it was not taken in.
    ASSERT_TRUE(Errand::instance()->isHaveMainTask());
    press(menu->getTaskButton());
    EXPECT_EQ(view.taskPanelsAsked, 1);
}

} // namespace Korvane
