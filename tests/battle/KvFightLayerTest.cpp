// The replay screen on demo-world reports: its battlefield and ground tiles with and without the
// second tiles, the skip countdown, skipping to the result, a replay from the start, the camera's
// bounds, and a close that tells its owner once while the owner lets it go.
#include "BattleTestKit.h"

#include "battle/KvFightDelegate.h"
#include "battle/KvFightLayer.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightResult.h"
#include "battle/KvGeneralHead.h"
#include "frame/net/KvCommand.h"
#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvXScrollLayer.h"

#include "engine/LabelBMFont.h"

using namespace Korvane;
using BattleTestKit::SceneFixture;

namespace {

// Holds the layer's one reference and lets it go when told, as a battle scene does.
struct Owner : KvFightDelegate {
    KvFightLayer* layer = nullptr;
    // Counts the calls themselves, so a second notice shows up even when there is no layer left to
    // release.
    int closes = 0;
    void onFightClose() override {
        ++closes;
        if (layer) layer->release();
        // Cleared so that neither a second notice nor TearDown() releases the layer again.
        layer = nullptr;
    }
};

// Builds a replay screen from a demo campaign's answer and drives it through its button handler
// and the test clock. The Owner stands in for the battle scene: it holds the layer until the close
// is reported, and the fixture checks what the layer shows in between.
class KvFightLayerTest : public SceneFixture {
protected:
    // Lets go of a layer that the test left open; after a close the pointer is already null.
    void TearDown() override {
        if (owner.layer) owner.layer->release();
        owner.layer = nullptr;
        SceneFixture::TearDown();
    }
    // The report is decoded before the layer is made, because create() is not handed one. The
    // owner takes over the reference from create() and the scene adds its own, so the caller gets
    // a borrowed pointer.
    KvFightLayer* replayOf(int stageId) {
        devserver::DemoCampaign campaign;
        int action = 100;
        BattleTestKit::decode(
            commandId(KvCommand::WarCampaign),
            BattleTestKit::demoReply(campaign, "war/campaign", {{"s_id", std::to_string(stageId)}}, action));
        KvFightLayer* layer = KvFightLayer::create(0);
        EXPECT_NE(layer, nullptr);
        owner.layer = layer;
        layer->setDelegate(&owner);
        scene->addChild(layer);
        return layer;
    }
    // Counts the heads that are direct children of the layer, to compare with the fight node's own
    // list; heads left from an earlier battle would make this number larger.
    static int headsOn(KvFightLayer* layer) {
        int heads = 0;
        for (eng::Node* child : layer->getChildren())
            if (dynamic_cast<KvGeneralHead*>(child)) ++heads;
        return heads;
    }
    Owner owner;
};

} // namespace

TEST_F(KvFightLayerTest, GroundsUseTheirSecondTilesOnlyWhereTheyExist) {
    struct Case {
        int stage;
        std::vector<std::string> pictures;
    } cases[] = {
        {101, {"fightground_1.jpg", "fightground_1_1.jpg", "fightground_1_0.png", "fightground_1_0_1.png"}},
        {103, {"fightground_2.jpg", "fightground_2.jpg", "fightground_2_0.png", "fightground_2_0.png"}},
    };
    // Stage 101 has separate second tiles for both layers of ground, while stage 103 repeats the
    // name of the first tile in the second place.
    for (const Case& c : cases) {
        KvFightLayer* layer = replayOf(c.stage);
        EXPECT_EQ(layer->getGroundPictures(), c.pictures) << c.stage;
        EXPECT_FLOAT_EQ(layer->getBattlefield()->getScale(), 0.8f);
        EXPECT_FLOAT_EQ(layer->getBattlefield()->getContentSize().width, 1400);
        // The battlefield keeps its unscaled width of 1400, so the scrolled area has to be scaled
        // by hand: 1400 * 0.8 = 1120.
        EXPECT_FLOAT_EQ(layer->getScrollView()->getInnerLayer()->getContentSize().width, 1400 * 0.8f);
        EXPECT_EQ(layer->getFightNode()->getParent(), layer->getBattlefield());
        EXPECT_EQ(headsOn(layer), static_cast<int>(layer->getFightNode()->getHeads().size()));
        // The owner has room for one layer, so this one is closed before the next replayOf()
        // overwrites the pointer.
        layer->closeResult();
        eng::TestKit::step();
    }
}

TEST_F(KvFightLayerTest, TheSkipButtonUnlocksAfterTheCountdownAndSkipsToTheResult) {
    KvFightLayer* layer = replayOf(101);
    EXPECT_FALSE(layer->getSkipButton()->isVisible());
    EXPECT_FALSE(layer->getResult()->isVisible());
    eng::TestKit::advance(3.0f);
    EXPECT_TRUE(layer->getCountdownLabel()->isVisible());
    EXPECT_FALSE(layer->getSkipButton()->isVisible());
    eng::TestKit::advance(12.0f);
    ASSERT_TRUE(layer->getSkipButton()->isVisible());
    EXPECT_FALSE(layer->getCountdownLabel()->isVisible());
    // The replay may have reached its result by itself within these 15 seconds; the skip is
    // pressed only if it has not.
    if (!layer->getResult()->isVisible()) {
        layer->onButtonClick(layer->getSkipButton());
        EXPECT_FALSE(layer->getFightNode()->isPlaying());
    }
    EXPECT_TRUE(layer->getResult()->isVisible());
    EXPECT_STREQ(layer->getResult()->getTitleFrame(), "war_re_win.png");
}

TEST_F(KvFightLayerTest, PlayersPastTheThresholdMaySkipAtOnce) {
    UserData::instance()->setVipLv(1);
    KvFightLayer* layer = replayOf(101);
    // At this moment the countdown test still finds the button hidden; level 1 makes the
    // difference.
    eng::TestKit::advance(3.0f);
    EXPECT_TRUE(layer->getSkipButton()->isVisible());
    layer->onButtonClick(layer->getSkipButton());
    EXPECT_TRUE(layer->getResult()->isVisible());
}

TEST_F(KvFightLayerTest, AReplayStartsTheBattleAgainWithNewHeads) {
    UserData::instance()->setVipLv(1);
    KvFightLayer* layer = replayOf(101);
    eng::TestKit::advance(3.0f);
    layer->onButtonClick(layer->getSkipButton());
    ASSERT_TRUE(layer->getResult()->isVisible());
    layer->onButtonClick(layer->getResult()->getReplayButton());
    EXPECT_FALSE(layer->getResult()->isVisible());
    EXPECT_FALSE(layer->getSkipButton()->isVisible());
    EXPECT_TRUE(layer->getCountdownLabel()->isVisible());
    EXPECT_EQ(layer->getCountdownLabel()->getString(), "");
    EXPECT_TRUE(layer->getFightNode()->isPlaying());
    // The layer must hold the new battle's heads and none of the old ones.
    EXPECT_EQ(headsOn(layer), static_cast<int>(layer->getFightNode()->getHeads().size()));
    eng::TestKit::advance(3.0f);
    EXPECT_TRUE(layer->getSkipButton()->isVisible());
    layer->onButtonClick(layer->getSkipButton());
    EXPECT_TRUE(layer->getResult()->isVisible());
}

TEST_F(KvFightLayerTest, TheCameraStaysWhileTheFollowedFigureIsBeyondOneWindow) {
    KvFightLayer* layer = replayOf(101);
    KvScrollLayer* view = layer->getScrollView();
    // Taken once and used for both moves: the first must leave the view here, so the second still
    // starts from it.
    const float before = view->getPositionEx().x;
    layer->onFightCenterMove(900);
    eng::TestKit::advance(1.0f);
    EXPECT_FLOAT_EQ(view->getPositionEx().x, before);
    // Close to the left edge and far from the view: it scrolls.
    layer->onFightCenterMove(0);
    eng::TestKit::advance(1.0f);
    EXPECT_NE(view->getPositionEx().x, before);
}

TEST_F(KvFightLayerTest, CloseTellsTheOwnerOnceAndLeavesItsParent) {
    KvFightLayer* layer = replayOf(101);
    // Keeps the layer readable after the close, when the owner and the parent have both let go.
    layer->retain();
    layer->onButtonClick(layer->getSkipButton());
    layer->onButtonClick(layer->getResult()->getCloseButton());
    EXPECT_EQ(owner.closes, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_TRUE(layer->isClosed());
    layer->closeResult();
    layer->onButtonClick(layer->getResult()->getCloseButton());
    EXPECT_EQ(owner.closes, 1);
    eng::TestKit::step();
    // create(), addChild() and retain() make three references; the owner's release and the removal
    // from the parent take two, which leaves the test's own.
    EXPECT_EQ(layer->getReferenceCount(), 1u);
    layer->release();
}
