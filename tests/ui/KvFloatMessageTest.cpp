// Floating messages headless: box sizes counted in bytes, placement against a node or a point,
// the pop and rise that ends in removal, and independence of messages shown in a row.
#include "ui/KvFloatMessage.h"

#include "UiFixture.h"

#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"

using namespace Korvane;

namespace {

class KvFloatMessageTest : public KvUiTest::UiFixture {};

} // namespace

// Each of these characters takes three bytes in UTF-8, so the text has 12 bytes and the box allows
// 10 for each; counting characters would find only 4. The label sits in the middle at 120 / 2 =
// 60. Nothing is stepped before the checks, so 0.7 is the scale a message starts with.
TEST_F(KvFloatMessageTest, ATextMessagesBoxCountsBytesSoFourChineseCharactersAre120Wide) {
    KvFloatMessage* message =
        KvFloatMessage::showFloatMessage(KvFloatMessageText, "铜钱不足", eng::Point(100, 100));
    ASSERT_NE(nullptr, message);
    EXPECT_FLOAT_EQ(120, message->getContentSize().width);
    ASSERT_NE(nullptr, message->getLabel());
    EXPECT_EQ(eng::Color3B(255, 0, 0), message->getLabel()->getColor());
    EXPECT_FLOAT_EQ(12, message->getLabel()->getFontSize());
    EXPECT_FLOAT_EQ(60, message->getLabel()->getPositionX());
    EXPECT_EQ(m_scene, message->getParent());
    EXPECT_EQ(10000, message->getZOrder());
    EXPECT_EQ(eng::Point(0.5f, 0), message->getAnchorPoint());
    EXPECT_FLOAT_EQ(0.7f, message->getScale());
}

// At 0.45 seconds the pop is over and the scale is back at 0.7 while the message is still rising.
// By 0.85 both have left the scene, so neither pointer may be used after the second advance.
TEST_F(KvFloatMessageTest, TwoMessagesInARowLiveApartAndEachRemovesItselfAfterItsRise) {
    KvFloatMessage* a = KvFloatMessage::showFloatMessage(KvFloatMessageText, "+5", eng::Point(100, 100));
    KvFloatMessage* b = KvFloatMessage::showFloatMessage(KvFloatMessageText, "+6", eng::Point(100, 100));
    ASSERT_NE(a, b);
    EXPECT_EQ(2u, m_scene->getChildren().size());
    eng::TestKit::advance(0.45f);
    EXPECT_NEAR(0.7f, a->getScale(), 1e-3);
    EXPECT_GT(a->getPositionY(), 100);
    eng::TestKit::advance(0.4f);
    EXPECT_TRUE(m_scene->getChildren().empty());
}

// The picture starts at 150 + 20 / 2 = 160. A text message for the same node starts a whole node
// height lower, at 150 - 20 = 130.
TEST_F(KvFloatMessageTest, APictureMessageTakesThePicturesSizeAndRisesHalfTheNodesHeight) {
    addFrame("gain.png", 24, 18);
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(40, 20));
    node->setPosition(200, 150);
    m_scene->addChild(node);
    KvFloatMessage* picture = KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "gain.png", node);
    ASSERT_NE(nullptr, picture->getPicture());
    EXPECT_EQ(eng::Size(24, 18), picture->getContentSize());
    EXPECT_EQ(eng::Point(200, 160), picture->getPosition());
    KvFloatMessage* text = KvFloatMessage::showFloatMessage(KvFloatMessageText, "x", node);
    EXPECT_EQ(eng::Point(200, 130), text->getPosition());
}

// The node's position counts as its lower left corner: x is 200 + 40 / 2 = 220, and y adds the
// full height, half of it or nothing to 150. The width is 2 bytes at size 16, and this kind starts
// at full scale instead of 0.7.
TEST_F(KvFloatMessageTest, AnExMessageStandsAtTheNodesCentreLineAboveMiddleOrBase) {
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(40, 20));
    node->setPosition(200, 150);
    m_scene->addChild(node);
    const struct {
        KvFloatMessagePosition where;
        float y;
    } cases[] = {{KvFloatMessageAbove, 170}, {KvFloatMessageMiddle, 160}, {KvFloatMessageBase, 150}};
    for (const auto& c : cases) {
        KvFloatMessage* m =
            KvFloatMessage::showFloatMessageEx(node, "ab", 16, eng::Color3B(1, 2, 3), c.where);
        EXPECT_EQ(eng::Point(220, c.y), m->getPosition());
        EXPECT_FLOAT_EQ(32, m->getContentSize().width);
        EXPECT_FLOAT_EQ(1.0f, m->getScale());
        EXPECT_EQ(eng::Color3B(1, 2, 3), m->getLabel()->getColor());
    }
}

TEST_F(KvFloatMessageTest, AColouredMessageTakesItsLabelsSizeAndLivesOneSecond) {
    KvFloatMessage* m = KvFloatMessage::showFloatMessageColorEx(eng::Point(240, 160), "Prestige + 5", 14,
                                                                eng::Color3B(255, 255, 0));
    ASSERT_NE(nullptr, m);
    EXPECT_FLOAT_EQ(84, m->getContentSize().width); // 12 characters of half the size, one line
    EXPECT_FLOAT_EQ(14, m->getContentSize().height);
    // The two advances bracket the lifetime: still attached at 0.9 seconds, gone by 1.1.
    eng::TestKit::advance(0.9f);
    EXPECT_EQ(m_scene, m->getParent());
    eng::TestKit::advance(0.2f);
    EXPECT_TRUE(m_scene->getChildren().empty());
}

TEST_F(KvFloatMessageTest, WithoutARunningSceneNothingIsShown) {
    // The reset takes away the running scene. Callers must therefore be ready for a null result.
    eng::TestKit::reset();
    EXPECT_EQ(nullptr, KvFloatMessage::showFloatMessageEx(eng::Point(1, 1), "x", 14, eng::Color3B()));
}
