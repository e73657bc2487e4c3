// The main quest dialog against the game-server stand-in: opening asks for the quests (command 3)
// and the dialog follows the main quest model when the reply's quest block arrives.
#include "RewardFixture.h"

#include "model/Errand.h"
#include "model/MainErrandModel.h"
#include "quest/MainTaskPanel.h"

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
