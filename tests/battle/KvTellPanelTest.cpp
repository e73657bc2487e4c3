// The pre-battle story: lines advance on touches, a missing picture falls back to the default
// portrait, the speaker's side and the long-line placement, and the close after the last line.
#include "battle/KvTellPanel.h"
#include "battle/KvLarkLayer.h"
#include "battle/KvTellDelegate.h"

#include "ReplayFixture.h"
#include "engine/LabelTTF.h"
#include "ui/KvSprite.h"

namespace Korvane {
namespace {

class CloseCounter : public KvTellDelegate {
public:
    void onCloseTell() override { ++closes; }
    int closes = 0;
};

class KvTellPanelTest : public ReplayTest::ReplayFixture {};

KvTellRes line(const char* talker, const char* pic, const std::string& content, std::uint8_t pos) {
    KvTellRes res;
    res.talker = talker;
    res.pic = pic;
    res.content = content;
    res.pos = pos;
    return res;
}

TEST_F(KvTellPanelTest, LinesAdvanceOnTouchesAndTheLastCloses) {
    const std::string longLine(40, 'x');
    KvTellPanel* panel = KvTellPanel::create(
        {line("Liu", "npc_nobody.png", "Forward!", 1), line("Guan", "g_1_head.png", longLine, 0)});
    ASSERT_NE(panel, nullptr);
    CloseCounter counter;
    panel->m_delegate = &counter;
    scene->addChild(panel);
    EXPECT_FALSE(panel->isVisible());

    panel->ShowTell(0);
    KvLarkLayer* box = panel->getLark();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(box->getPortraitName(), KvLarkLayer::kDefaultPortrait);
    EXPECT_EQ(box->getNameLabel()->getString(), "Liu");
    EXPECT_EQ(box->getPortrait()->getPosition(), eng::Point(35, 100));
    EXPECT_FALSE(box->getNameBackground()->isFlipX());
    EXPECT_FLOAT_EQ(box->getContentLabel()->getPosition().y, 67);
    // Frames without a touch change nothing.
    panel->ShowTell(0);
    panel->ShowTell(0);
    EXPECT_EQ(box->getNameLabel()->getString(), "Liu");

    panel->onTouchUp(panel, nullptr);
    panel->ShowTell(0);
    EXPECT_EQ(box->getNameLabel()->getString(), "Guan");
    EXPECT_EQ(box->getPortraitName(), "g_1_head.png");
    EXPECT_EQ(box->getPortrait()->getPosition(), eng::Point(425, 100));
    EXPECT_TRUE(box->getNameBackground()->isFlipX());
    EXPECT_FLOAT_EQ(box->getContentLabel()->getPosition().y, 80);
    EXPECT_FLOAT_EQ(box->getContentLabel()->getPosition().x, 80);
    EXPECT_EQ(counter.closes, 0);

    panel->onTouchUp(panel, nullptr);
    panel->ShowTell(0);
    EXPECT_EQ(counter.closes, 1);
    EXPECT_TRUE(panel->getLines().empty());
    panel->ShowTell(0);
    EXPECT_EQ(counter.closes, 1);
}

TEST_F(KvTellPanelTest, ReplayOutsideTheCampaignHasNoStory) {
    loadDuel({ReplayTest::roundText({}, {ReplayTest::walk(101, {{8, 12}, {8, 14}})})});
    build();
    ASSERT_EQ(node->getTellPanel(), nullptr) << "a replay outside the campaign has no story";
}

} // namespace
} // namespace Korvane
