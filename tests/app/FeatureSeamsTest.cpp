// The seams through which a feature scene reaches another folder's screens, as start-up fills them:
// the battle replay layer made in the asked mode for the asked delegate, told once when its result
// closes; another player's consorts window opened with his uid; and the logout clears of feature state.
#include "app/KvWiring.h"

#include "battle/KvFightDelegate.h"
#include "battle/KvFightLayer.h"
#include "general/KvBeautyPanel.h"
#include "home/KvHubSeams.h"
#include "model/SetFile.h"
#include "union/SportsScene.h"

#include "engine/Scene.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

using namespace Korvane;

namespace {

struct Closes : KvFightDelegate {
    void onFightClose() override { ++count; }
    int count = 0;
};

class FeatureSeamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        installSeams();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
    }
    void TearDown() override { eng::TestKit::reset(); }
    eng::Scene* scene = nullptr;
};

TEST_F(FeatureSeamsTest, TheReplayLayerIsMadeInTheModeForTheDelegate) {
    Closes delegate;
    eng::Node* made = KvHubSeams::fightLayers().call(KvHubSeams::kFightLayer, 1, &delegate);
    auto* layer = dynamic_cast<KvFightLayer*>(made);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getMode(), 1);
    EXPECT_EQ(layer->getDelegate(), &delegate);
    scene->addChild(layer);
    layer->closeResult();
    layer->closeResult();
    EXPECT_EQ(delegate.count, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    layer->release(); // the caller's one reference
}

TEST_F(FeatureSeamsTest, AnotherPlayersConsortsOpenWithHisUid) {
    KvHubSeams::playerWindows().call(KvHubSeams::kConsorts, 4242);
    KvBeautyPanel* panel = nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<KvBeautyPanel*>(child)) panel = p;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_otherUid, 4242);
}

TEST_F(FeatureSeamsTest, LogoutClearsTheArenaCooldown) {
    SportsScene::fightCD = 12345;
    SetFile::clearData();
    EXPECT_EQ(SportsScene::fightCD, 0);
}

} // namespace
