// The generals screens' roads through the hub with every seam installed: the altar's use button opens
// the generals window on its soul page, the soul page's altar button opens the altar, and the
// consorts' friends button asks for the friends list; each closes the window it was pressed in. The
// barracks' souls tab jumps to a material stage through the hub's campaign road. The forging codes and
// the menu's equipment button open the forging window on their pages.
#include "support/SampleAssets.h"

#include "frame/net/KvHttpPost1.h"
#include "general/GeneralPanel.h"
#include "general/GeneralSoulNode.h"
#include "general/KvBeautyPanel.h"
#include "general/KvLegionPanel.h"
#include "general/KvSoulTab.h"
#include "general/TacticalPanel.h"
#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "item/EquipPanel.h"
#include "model/Errand.h"
#include "model/SetFile.h"
#include "model/StageModelList.h"
#include "model/UserData.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "GameServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace Korvane {
namespace {

// Presses buttons of the hub menu and of the windows it opens, then searches the running scene by
// type to see which window stands and which is gone. SetUp runs the hub scene first and then
// points the network channel at a loopback server, so that requests are answered there. A click or
// a direct call starts a road, settle() lets its requests and deferred work finish, and find() or
// asked() reads the outcome. Hub, channel, user data and stage list are shared between tests, so
// their state is put back at the end.
class GeneralRoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        hub = KvFirstScene::scene();
        eng::TestKit::runScene(hub);
        menu = hub->getMenu();
        ASSERT_NE(menu, nullptr);
        // Building the hub may have queued requests before the server address was set; they are
        // dropped so that the channel starts empty.
        KvHttpPost1::instance()->clearPostList();
        ASSERT_TRUE(server.start());
        SetFile::instance()->domin = server.host();
        UserData::instance()->setSessId("S-1");
        UserData::instance()->setUid(101);
    }
    void TearDown() override {
        // The channel is brought to rest while the server can still answer, and its list is
        // emptied next in case settle() gave up at its deadline.
        settle();
        KvHttpPost1::instance()->clearPostList();
        server.stop();
        Errand::instance()->closeFirstOpenPanel();
        UserData::instance()->clearData();
        KvFirstScene::reset();
        eng::TestKit::reset();
    }
    // An idle channel may still have requests waiting, so the queue length is tested too. The loop
    // gives up after five real seconds without failing the test; the expectations after it then
    // show what is missing. The 30 frames run in either case, for work put off to later frames
    // such as the removal of a closed window.
    static void settle() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline &&
               (KvHttpPost1::instance()->getChannelState() != KvHttpPost1::Idle ||
                KvHttpPost1::instance()->getQueueLength() != 0)) {
            eng::TestKit::step();
            // The channel's time-out runs on the test clock: give the loopback stand-in real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        eng::TestKit::step(30);
    }
    // Searches depth first, the node before its children, and the first match wins. A null node
    // gives null, so a missing running scene is no special case. Two windows of one type cannot be
    // told apart.
    template <typename Window> static Window* find(eng::Node* node) {
        if (!node) return nullptr;
        if (auto* window = dynamic_cast<Window*>(node)) return window;
        for (eng::Node* child : node->getChildren())
            if (Window* window = find<Window>(child)) return window;
        return nullptr;
    }
    static eng::Scene* running() { return eng::Director::instance()->getRunningScene(); }
    // Compares the whole route with every request received so far. One still queued in the channel
    // is not seen, so call settle() first.
    bool asked(const std::string& route) const {
        for (const devserver::GameRequest& r : server.requests())
            if (r.route == route) return true;
        return false;
    }

    KvFirstScene* hub = nullptr;
    KvFirstMenuLayer* menu = nullptr;
    devserver::GameServer server;
};

TEST_F(GeneralRoadsTest, TheAltarAndTheSoulPageOpenEachOtherAndCloseThemselves) {
    menu->onButtonClick(menu->getBottomButton(1));
    // No frame runs between click and search: the click itself must put the window into the tree.
    TacticalPanel* altar = find<TacticalPanel>(running());
    ASSERT_NE(altar, nullptr);
    settle();
    altar->onButtonClick(altar->getUseButton());
    settle();
    EXPECT_EQ(find<TacticalPanel>(running()), nullptr);
    GeneralPanel* generals = find<GeneralPanel>(running());
    ASSERT_NE(generals, nullptr);
    ASSERT_NE(generals->getSoulNode(), nullptr);
    EXPECT_TRUE(generals->getSoulNode()->isVisible());

    GeneralSoulNode* souls = generals->getSoulNode();
    souls->onButtonClick(souls->getAltarButton());
    settle();
    EXPECT_EQ(find<GeneralPanel>(running()), nullptr);
    // No altar was left after the first half, so the one found here was opened by the soul page's
    // button.
    EXPECT_NE(find<TacticalPanel>(running()), nullptr);
}

TEST_F(GeneralRoadsTest, TheForgingCodesAndTheMenuButtonOpenTheForgingWindowOnTheirPages) {
    struct Case {
        int code;
        int page;
    };
    for (const Case& c : {Case{11, EquipPanel::Enhance}, Case{12, EquipPanel::UpStar},
                          Case{13, EquipPanel::Compose}, Case{14, EquipPanel::Reroll}}) {
        KvFirstScene::Goto(c.code);
        EquipPanel* forging = find<EquipPanel>(running());
        ASSERT_NE(forging, nullptr) << c.code;
        settle();
        EXPECT_EQ(forging->getPage(), c.page) << c.code;
        // Closed the window's own way, which also lets the tutorial forget it.
        forging->onClose();
        // Without this the next round's search could return the window of this round, still on its
        // old page.
        settle();
    }
    menu->onButtonClick(menu->getRightButton(1));
    EquipPanel* forging = find<EquipPanel>(running());
    ASSERT_NE(forging, nullptr);
    settle();
    EXPECT_EQ(forging->getPage(), EquipPanel::Enhance);
}

TEST_F(GeneralRoadsTest, TheConsortsFriendsButtonAsksForTheFriendsAndClosesTheConsorts) {
    menu->onButtonClick(menu->getTopIcon(6));
    KvBeautyPanel* consorts = find<KvBeautyPanel>(running());
    ASSERT_NE(consorts, nullptr);
    ASSERT_NE(consorts->getFriendsButton(), nullptr);
    settle();
    consorts->onButtonClick(consorts->getFriendsButton());
    settle();
    EXPECT_EQ(find<KvBeautyPanel>(running()), nullptr);
    EXPECT_TRUE(asked("relation/getFriend"));
}

TEST_F(GeneralRoadsTest, TheSoulsTabsJumpTakesTheCampaignRoadToTheStageAndClosesTheBarracks) {
    menu->onButtonClick(menu->getRightButton(2));
    KvLegionPanel* barracks = find<KvLegionPanel>(running());
    ASSERT_NE(barracks, nullptr);
    settle();
    barracks->onButtonClick(barracks->getTabs()[KvLegionPanel::Souls]);
    settle();
    auto* souls = dynamic_cast<KvSoulTab*>(barracks->getPageNode(KvLegionPanel::Souls));
    ASSERT_NE(souls, nullptr);
    StageModelList* stages = StageModelList::instance();
    // Cleared so that the 1 expected below must come from the jump, not from an earlier test.
    stages->returnMode = 0;
    // Three different values, so that arguments stored in the wrong field would show.
    souls->onSoulTipJump(3, 305, 2);
    EXPECT_EQ(stages->jumpChapterId, 3);
    EXPECT_EQ(stages->jumpStageId, 305);
    EXPECT_EQ(stages->jumpDifficulty, 2);
    // Came from a material source.
    EXPECT_EQ(stages->returnMode, 1);
    // Read before another frame runs: the loading has to start within the call.
    EXPECT_EQ(hub->lastLoadingTag(), KvFirstScene::kCampaign);
    eng::TestKit::step(30);
    EXPECT_EQ(find<KvLegionPanel>(running()), nullptr);
    stages->returnMode = 0;
    stages->jumpChapterId = 0;
    stages->jumpStageId = 0;
    stages->jumpDifficulty = 0;
}

} // namespace
} // namespace Korvane
