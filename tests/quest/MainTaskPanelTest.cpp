// The main quest dialog against the game-server stand-in: opening asks for the quests (command 3)
// and the dialog follows the main quest model when the reply's quest block arrives.
#include "RewardFixture.h"

#include "model/Errand.h"
#include "model/MainErrandModel.h"
#include "quest/MainTaskPanel.h"
#include "ui/KvScrollLayer.h"

#include "engine/LayerColor.h"

using namespace Korvane;

namespace {

class MainTaskPanelTest : public KvRewardTest::RewardFixture {
protected:
    void TearDown() override {
        Errand::instance()->clearData();
        RewardFixture::TearDown();
    }
};

} // namespace

TEST_F(MainTaskPanelTest, OpeningAsksForTheQuestsAndTheReplyFillsTheDialog) {
    answer("errand/getCurErrand",
           R"({"state":1,"Errand|upCurErrandInfo":{"info":[)"
           R"({"id":12,"e_id":2,"e_type":1,"status":0,"completion_status":[[1,1]]}],"del":[]}})");
    MainTaskPanel* panel = MainTaskPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->showInScene(false);
    EXPECT_EQ(panel->getTargetTexts(), std::vector<std::string>());
    EXPECT_FALSE(panel->getGoButton()->isVisible()) << "no quest yet";
    settle();
    EXPECT_EQ(routes(), (std::vector<std::string>{"errand/getCurErrand"}));
    EXPECT_EQ(MainErrandModel::instance()->getQuestId(), 2);
    EXPECT_EQ(panel->getNameLabel()->getString(), "主线任务：广积粮草");
    ASSERT_EQ(panel->getTargetTexts().size(), 1u);
    EXPECT_NE(panel->getTargetTexts()[0].find(KvTextManage::instance()->get("guide_CN.json", "guide_210")),
              std::string::npos);
    // Every target done: only the claim button; the rewards leave types 12 and 14 out.
    EXPECT_FALSE(panel->getGoButton()->isVisible());
    EXPECT_TRUE(panel->getRewardButton()->isVisible());
    EXPECT_EQ(std::count(panel->getRewardText().begin(), panel->getRewardText().end(), ','), 2);
    panel->removeFromParentAndCleanup(true);
}

// A claim pressed while the opening's command 3 is still out is queued behind it; both replies
// reach the dialog, which claims and closes.
TEST_F(MainTaskPanelTest, AClaimQueuedBehindTheOpeningRequestIsAnswered) {
    const std::string done =
        R"({"state":1,"Errand|upCurErrandInfo":{"info":[)"
        R"({"id":12,"e_id":2,"e_type":1,"status":1,"completion_status":[[1,1]]}],"del":[]}})";
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(done.c_str()));
    answer("errand/getCurErrand", done);
    answer("errand/endCurErrand", R"({"state":1,"errand|endcurerrand":{"is_ok":1}})");
    MainTaskPanel* panel = MainTaskPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->showInScene(false);
    panel->retain();
    ASSERT_TRUE(panel->getRewardButton()->isVisible());
    panel->onButtonClick(panel->getRewardButton());
    settle();
    EXPECT_EQ(routes(), (std::vector<std::string>{"errand/getCurErrand", "errand/endCurErrand"}));
    EXPECT_NE(lastBody().find("&id=12&opt=0&e_id=2"), std::string::npos);
    EXPECT_FALSE(panel->getClaimText().empty());
    EXPECT_EQ(UserData::instance()->getPrestige(), 30) << "quest 2 gives 30 prestige";
    EXPECT_EQ(panel->getParent(), nullptr) << "closed after the claim";
    panel->release();
}

// The dialog's body: the texts in a scroll view made anew at every filling, the hint beside a shown
// button and the down arrow while the texts are scrolled.
TEST_F(MainTaskPanelTest, TheTextsScrollAndTheHintFollowsTheButtons) {
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(
        R"({"Errand|upCurErrandInfo":{"info":[{"id":13,"e_id":4,"e_type":1,"status":0,)"
        R"("completion_status":[[1,1],[0,0]]}],"del":[]}})"));
    answer("errand/getCurErrand", R"({"state":1})");
    MainTaskPanel* panel = MainTaskPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->showInScene(false);
    ASSERT_NE(panel->getScroll(), nullptr);
    EXPECT_EQ(panel->getScroll()->getChildren().size(), 5u) << "description, two captions, two texts";
    EXPECT_EQ(panel->getTargetTexts().size(), 2u);
    EXPECT_TRUE(panel->getGoButton()->isVisible());
    EXPECT_FALSE(panel->getRewardButton()->isVisible());
    EXPECT_TRUE(panel->getHint()->isVisible());
    EXPECT_FALSE(panel->getDownArrow()->isVisible());
    panel->onScrollY(12);
    EXPECT_TRUE(panel->getDownArrow()->isVisible());
    panel->onScrollY(0);
    EXPECT_FALSE(panel->getDownArrow()->isVisible());
    KvScrollLayer* first = panel->getScroll();
    panel->onMainErrandSel(MainErrandModel::kChangeCode);
    EXPECT_NE(panel->getScroll(), first);
    // No quest left: nothing to press, no hint.
    Errand::instance()->updateCurErrandInfo(
        KvJsonParser::readJsonObject(R"({"Errand|upCurErrandInfo":{"info":[],"del":[13]}})"));
    panel->onMainErrandSel(MainErrandModel::kChangeCode);
    EXPECT_FALSE(panel->getGoButton()->isVisible());
    EXPECT_FALSE(panel->getHint()->isVisible());
    EXPECT_EQ(panel->getTitleText(), "");
    settle();
    panel->removeFromParentAndCleanup(true);
}

// The dialog is framed by its background picture at the bottom of the window; once shown, the dim
// cover lies over the whole window and the dialog takes the touches outside its frame.
TEST_F(MainTaskPanelTest, TheDialogSitsAtTheWindowsBottomFramedByItsBackground) {
    answer("errand/getCurErrand", R"({"state":1})");
    MainTaskPanel* panel = MainTaskPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->showInScene(false);
    const eng::Size win = eng::Director::instance()->getWinSize();
    // The sample picture is 320 x 96: the dialog is as wide and 1.2 times as high.
    EXPECT_FLOAT_EQ(panel->getFrame()->getContentSize().width, 320);
    EXPECT_FLOAT_EQ(panel->getFrame()->getContentSize().height, 96 * 1.2f);
    EXPECT_FLOAT_EQ(panel->getFrame()->getPosition().x, win.width / 2);
    EXPECT_FLOAT_EQ(panel->getFrame()->getPosition().y, 57.2f);
    EXPECT_FLOAT_EQ(panel->getNameLabel()->getPosition().y, 112);
    EXPECT_FLOAT_EQ(panel->getGoButton()->getPosition().x, 283.2f);
    EXPECT_FLOAT_EQ(panel->getHint()->getPosition().x, 255.2f);
    EXPECT_EQ(panel->getDimCover(), nullptr);
    panel->afterShowCall();
    eng::LayerColor* dim = panel->getDimCover();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 160);
    const eng::Point corner = dim->convertToWorldSpace(eng::Point(0, 0));
    EXPECT_NEAR(corner.x, 0, 0.01);
    EXPECT_NEAR(corner.y, 0, 0.01);
    EXPECT_FLOAT_EQ(dim->getContentSize().width, win.width);
    EXPECT_FLOAT_EQ(dim->getContentSize().height, win.height);
    EXPECT_TRUE(panel->isTouchEnable());
    EXPECT_FLOAT_EQ(panel->getContentSize().width, win.width)
        << "the dialog takes the touches around its frame";
    panel->removeFromParentAndCleanup(true);
}
