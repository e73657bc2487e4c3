// The seams through which a feature scene reaches another folder's screens, as start-up fills them:
// the battle replay layer made in the asked mode for the asked delegate, told once when its result
// closes; another player's consorts window opened with his uid; and the logout clears of feature state.
#include "app/KvWiring.h"

#include "battle/KvFightDelegate.h"
#include "battle/KvFightLayer.h"
#include "general/KvBeautyPanel.h"
#include "home/KvHubSeams.h"
#include "model/SetFile.h"
#include "quest/CheckinsGift.h"
#include "support/SampleAssets.h"
#include "ui/KvSprite.h"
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

TEST(FeatureSeamsSignIn, ATacticRewardShowsTheGeneralsTacticIcon) {
    eng::TestKit::reset();
    KvTest::useSampleAssets(eng::TestKit::writableFolder());
    installSeams();
    eng::Scene* scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    CheckinsGift* gift = CheckinsGift::create();
    ASSERT_NE(gift, nullptr);
    eng::Node* cell = eng::Node::create();
    cell->setContentSize(eng::Size(40, 40));
    // Tactic 2 of the sample sheet: the icon node, not a picture (the sample set has no tactic art, so
    // the node stands without its animation).
    ASSERT_TRUE(gift->showItem(cell, "2:4:1"));
    eng::Node* icon = cell->getChildByTag(CheckinsGift::kItemTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(dynamic_cast<KvSprite*>(icon), nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.9f);
    // Other rewards take their picture's place, the icon gone.
    ASSERT_TRUE(gift->showItem(cell, "5001:1:100"));
    eng::Node* other = cell->getChildByTag(CheckinsGift::kItemTag);
    EXPECT_NE(other, icon);
    EXPECT_TRUE(!other || dynamic_cast<KvSprite*>(other));
    eng::TestKit::reset();
}
