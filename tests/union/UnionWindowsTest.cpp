// The friends, union and rankings windows headless, as their openers use them: each pops in over
// the running scene with its open notice, and its close button tells the close listener and takes
// it out of the scene; the recorded windows leave the tutorial controller's record however they
// go; the union list owns the unions it was handed.
#include "UnionTestFixture.h"

#include "model/Errand.h"
#include "ui/KvButton.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvShadowLabel.h"
#include "union/ApplayUnionPanel.h"
#include "union/KvFriendDelegate.h"
#include "union/KvFriendPanel.h"
#include "union/RankPanel.h"
#include "union/UnionPanel.h"

#include "engine/Director.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

struct CloseListener : KvDialogPanelDelegate {
    void onDialogPanelOpen(KvDialogPanel* panel) override {
        log.push_back(panel->getParent() ? "open" : "?");
    }
    void onDialogPanelClose(KvDialogPanel* panel) override {
        log.push_back(panel->getParent() ? "close" : "close-detached");
    }
    std::vector<std::string> log;
};

struct Hub : KvFriendDelegate {};

std::vector<std::unique_ptr<Union>> twoUnions() {
    std::vector<std::unique_ptr<Union>> unions;
    for (int id : {11, 12}) {
        unions.push_back(std::make_unique<Union>());
        unions.back()->id = id;
        unions.back()->name = "union " + std::to_string(id);
    }
    return unions;
}

struct WindowCase {
    const char* name;
    std::function<KvDialogPanel*()> make; // constructed, autoreleased and initialised as the opener does
};

class UnionWindowsTest : public KvUnionTest::UnionTestFixture {
protected:
    template <class Panel, class... Args> static Panel* opened(Args&&... args) {
        Panel* panel = new Panel();
        panel->autorelease();
        return panel->init(std::forward<Args>(args)...) ? panel : nullptr;
    }
};

TEST_F(UnionWindowsTest, EachWindowPopsInAndItsCloseButtonClosesIt) {
    const WindowCase cases[] = {
        {"friends", [] { return opened<KvFriendPanel>(); }},
        {"union home", [] { return opened<UnionPanel>(); }},
        {"union list", [] { return opened<ApplayUnionPanel>(twoUnions()); }},
        {"rankings", [] { return opened<RankPanel>(); }},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        CloseListener listener;
        KvDialogPanel* panel = c.make();
        ASSERT_NE(panel, nullptr);
        panel->m_panelDelegate = &listener;
        panel->showInScene(true);
        EXPECT_EQ(panel->getParent(), m_scene);
        EXPECT_EQ(panel->getZOrder(), KvDialogPanel::kPanelZOrder);
        eng::TestKit::advance(0.3f);
        EXPECT_EQ(listener.log, std::vector<std::string>{"open"});
        ASSERT_NE(panel->getCloseButton(), nullptr);
        EXPECT_TRUE(panel->getCloseButton()->isVisible());

        panel->retain();
        tapOn(panel->getCloseButton());
        EXPECT_EQ(listener.log, (std::vector<std::string>{"open", "close"}));
        EXPECT_EQ(panel->getParent(), nullptr);
        panel->release();
        eng::TestKit::step();
    }
}

TEST_F(UnionWindowsTest, FramedWindowsAreWindowWideWithTheirTitles) {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    KvFriendPanel* friends = opened<KvFriendPanel>();
    UnionPanel* home = opened<UnionPanel>();
    ApplayUnionPanel* list = opened<ApplayUnionPanel>(twoUnions());
    for (KvPanelV2* panel : std::vector<KvPanelV2*>{friends, home, list})
        EXPECT_EQ(panel->getContent()->getContentSize(), eng::Size(width, 288));
    EXPECT_EQ(friends->getTitle(), nullptr);
    ASSERT_NE(home->getTitle(), nullptr);
    EXPECT_EQ(home->getTitle()->getString(), "军团");
    ASSERT_NE(list->getTitle(), nullptr);
    EXPECT_EQ(list->getTitle()->getString(), "军团");
}

TEST_F(UnionWindowsTest, TheUnionListOwnsTheUnionsItWasHanded) {
    ApplayUnionPanel* list = opened<ApplayUnionPanel>(twoUnions());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getUnions().size(), 2u);
    EXPECT_EQ(list->getUnions().front().id, 11);
    EXPECT_EQ(list->getUnions().back().name, "union 12");
    // The window frees them when it goes (the sanitizer build sees a leak or a double free).
    list->showInScene(false);
    list->retain();
    tapOn(list->getCloseButton());
    EXPECT_EQ(list->getParent(), nullptr);
    list->release();
}

TEST_F(UnionWindowsTest, TheFriendsWindowKeepsTheHubAsItsFriendDelegate) {
    Hub hub;
    KvFriendPanel* friends = opened<KvFriendPanel>();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->getFriendDelegate(), nullptr);
    friends->setFriendDelegate(&hub);
    EXPECT_EQ(friends->getFriendDelegate(), &hub);
}

TEST_F(UnionWindowsTest, RecordedWindowsLeaveTheTutorialRecordHoweverTheyGo) {
    // One closed by its button, one taken down with the scene's clean-up, one still open.
    KvFriendPanel* closedByButton = opened<KvFriendPanel>();
    UnionPanel* takenDown = opened<UnionPanel>();
    UnionPanel* stillOpen = opened<UnionPanel>();
    for (KvDialogPanel* panel : std::vector<KvDialogPanel*>{closedByButton, takenDown, stillOpen}) {
        panel->showInScene(true);
        Errand::instance()->addFirstOpenPanel(panel);
    }
    stillOpen->retain();
    eng::TestKit::advance(0.3f);
    tapOn(closedByButton->getCloseButton());
    takenDown->removeFromParentAndCleanup(true);
    eng::TestKit::step();

    // Closing what the tutorial recorded touches only the window still alive.
    Errand::instance()->closeFirstOpenPanel();
    EXPECT_EQ(stillOpen->getParent(), nullptr);
    stillOpen->release();
}

} // namespace
