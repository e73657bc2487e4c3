// The item and trade windows headless: each opens in its parent on its page and closes through its
// close button; the exchange window holds its sheet while it lives.
#include "item/EquipPanel.h"
#include "item/GetColdToCoinPanel.h"
#include "item/MarketPanel.h"
#include "item/PackPanel.h"
#include "item/TraderPanel.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "support/SampleAssets.h"
#include "ui/KvButton.h"

#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Korvane;

namespace {

// Opens the item and trade windows one after another in a single scene and closes each by a tap on
// its close button. built() creates a window from its init call, a table pairs each factory with
// the page the window should report, and one loop runs the same steps for every row. addFrame()
// puts sprite frames of a given size into the shared cache, which is done before the windows are
// built.
void addFrame(const std::string& name, float w, float h) {
    eng::Texture2D* texture = eng::Texture2D::createWithSize(static_cast<int>(w), static_cast<int>(h));
    eng::SpriteFrameCache::instance()->addSpriteFrame(
        eng::SpriteFrame::create(texture, eng::Rect(0, 0, w, h)), name);
}

// P cannot be deduced from a lambda, so callers name it. A null result means init failed, and the
// panel has been deleted.
template <class P> P* built(std::function<bool(P*)> init) {
    P* panel = new P();
    if (!init(panel)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

} // namespace

TEST(ItemPanelsTest, EachWindowOpensOnItsPageAndClosesThroughItsCloseButton) {
    // No fixture stands behind this test, so it resets the engine itself, here and at the end.
    eng::TestKit::reset();
    KvTest::useSampleAssets(eng::TestKit::writableFolder());
    for (const char* name :
         {"com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png"})
        addFrame(name, 30, 30);
    addFrame("com_dialog_body.png", 40, 40);
    addFrame("com_dialog_head.png", 40, 24);
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);

    struct Case {
        const char* name;
        std::function<KvPanelV2*()> make;
        int page; // -1: no page
    };
    // Pages 7 and -2 do not exist and must fall back to page 0.
    const Case cases[] = {
        {"market", [] { return built<MarketPanel>([](MarketPanel* p) { return p->init(0); }); }, 0},
        {"market resources", [] { return built<MarketPanel>([](MarketPanel* p) { return p->init(1); }); }, 1},
        {"market unknown page", [] { return built<MarketPanel>([](MarketPanel* p) { return p->init(7); }); },
         0},
        {"trader", [] { return built<TraderPanel>([](TraderPanel* p) { return p->init(); }); }, -1},
        {"bag", [] { return built<PackPanel>([](PackPanel* p) { return p->init(); }); }, -1},
        {"forge re-roll", [] { return built<EquipPanel>([](EquipPanel* p) { return p->init(3); }); }, 3},
        {"forge unknown page", [] { return built<EquipPanel>([](EquipPanel* p) { return p->init(-2); }); },
         0},
        {"gold to coin",
         [] { return built<GetColdToCoinPanel>([](GetColdToCoinPanel* p) { return p->init(); }); }, -1},
    };
    for (const Case& c : cases) {
        KvPanelV2* panel = c.make();
        ASSERT_NE(panel, nullptr) << c.name;
        // The page is checked just for the two window types asked for getPage(); for the others
        // the -1 is not compared.
        if (auto* market = dynamic_cast<MarketPanel*>(panel)) {
            EXPECT_EQ(market->getPage(), c.page) << c.name;
        }
        if (auto* forge = dynamic_cast<EquipPanel*>(panel)) {
            EXPECT_EQ(forge->getPage(), c.page) << c.name;
        }
        if (dynamic_cast<GetColdToCoinPanel*>(panel)) {
            EXPECT_NE(KvRCManager::getManager(panel), nullptr) << c.name;
        }
        // Kept here so its parent can be checked once it has closed.
        panel->retain();
        panel->showInParent(scene, false);
        eng::TestKit::step();
        EXPECT_EQ(panel->getParent(), scene) << c.name;
        ASSERT_NE(panel->getCloseButton(), nullptr) << c.name;
        // The tap goes through the screen position, so it also shows that the button can be hit
        // where it is drawn.
        eng::TestKit::tap(KvNodeHelper::getCenterPositionInScreen(panel->getCloseButton()));
        EXPECT_EQ(panel->getParent(), nullptr) << c.name;
        // Pairs with the retain() above; the step then lets a frame pass before the next window is
        // built.
        panel->release();
        eng::TestKit::step();
    }
    eng::TestKit::reset();
}
