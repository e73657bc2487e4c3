// The info page against the demo world: the chosen general's values and talents (more than a row
// holds), the top level's full experience, the heritage button's state, dismissal through command 30
// with the roster following, a broken dismissal reply, and the detail panel with its press-and-release
// explanations; the page leaves the detail model only when it is that model's listener.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralDetail.h"
#include "general/GeneralHeritageInfoNode.h"
#include "general/GeneralHeritagePanel.h"
#include "general/GeneralInfoNode.h"
#include "general/GeneralListNode.h"
#include "general/GeneralPanel.h"
#include "general/TalentItem.h"
#include "general/TalentListNode.h"
#include "model/GeneralModel.h"

#include "engine/Director.h"

using namespace Korvane;

namespace {

struct OtherListener : PostGeneralDataDelegate {};

class GeneralInfoNodeTest : public KvGeneralTest::GeneralTestFixture {
protected:
    GeneralPanel* openRoster(int row = 0) {
        auto* panel = new GeneralPanel();
        EXPECT_TRUE(panel->init(0, row));
        panel->autorelease();
        panel->showInParent(m_scene, true);
        eng::TestKit::advance(0.3f);
        EXPECT_TRUE(drain());
        return panel;
    }
    template <class Window> static Window* inScene(eng::Node* scene) {
        for (eng::Node* child : scene->getChildren())
            if (auto* w = dynamic_cast<Window*>(child)) return w;
        return nullptr;
    }
};

TEST_F(GeneralInfoNodeTest, ShowsTheChosenGeneralsValuesAndEveryTalent) {
    GeneralPanel* panel = openRoster(0);
    GeneralInfoNode* info = panel->getInfoNode();
    // Row 0 is general 3 (level 5, nine talents) of the demo role.
    GeneralModel* g = info->getGeneral();
    ASSERT_EQ(g->g_id, 3);
    EXPECT_EQ(info->getValue(GeneralInfoNode::Profession)->getString(), GeneralInfo::PROFESSION_NAME[3]);
    EXPECT_EQ(info->getValue(GeneralInfoNode::Soldiers)->getString(), "200");
    EXPECT_EQ(info->getValue(GeneralInfoNode::Property)->getString(), "65/60/55");
    EXPECT_EQ(info->getValue(GeneralInfoNode::SkillPoint)->getString(), "3");
    EXPECT_EQ(info->getValue(GeneralInfoNode::Experience)->getString(), "250/3600");
    EXPECT_TRUE(info->getFireButton()->isVisible());
    EXPECT_TRUE(info->getHeritageButton()->isEnable());

    const std::vector<TalentItem*>& talents = info->getTalents()->getItems();
    ASSERT_EQ(talents.size(), 9u);
    // Eight fit the row; the ninth lands on the first place.
    EXPECT_EQ(talents[8]->getPosition(), talents[0]->getPosition());
    EXPECT_GT(talents[7]->getPositionX(), talents[6]->getPositionX());
    EXPECT_EQ(info->getTalents()->getCurrent(), talents[0]);
    EXPECT_EQ(info->getTalentName()->getString(), "神机");
    info->getTalents()->onButtonClick(talents[3]->m_button);
    EXPECT_EQ(info->getTalentName()->getString(), "铁骑");
    EXPECT_EQ(info->getTalentIntro()->getString(), "移动提升1格");
    EXPECT_EQ(info->getTalents()->getSelection()->getParent(), talents[3]);
}

TEST_F(GeneralInfoNodeTest, TopLevelShowsFullExperienceAndAGivenHeritageDisablesItsButton) {
    roster(general(1, 100, ",\"exp\":990000,\"heritage\":1") + "," +
           general(2, 99, ",\"exp\":5,\"talent\":\"0\""));
    GeneralListModel::instance()->listeners.clear();
    GeneralInfoNode* info = new GeneralInfoNode();
    ASSERT_TRUE(info->init());
    info->autorelease();
    m_scene->addChild(info);
    info->setRes(GeneralListModel::instance()->getGeneralModel(1));
    // No row beyond the top level: the bar is full.
    EXPECT_EQ(info->getValue(GeneralInfoNode::Experience)->getString(), "990000/990000");
    EXPECT_FALSE(info->getHeritageButton()->isEnable());
    info->setRes(GeneralListModel::instance()->getGeneralModel(2));
    EXPECT_EQ(info->getValue(GeneralInfoNode::Experience)->getString(), "5/1000000");
    EXPECT_TRUE(info->getHeritageButton()->isEnable());
    // Without talents the row and both labels stay empty.
    EXPECT_TRUE(info->getTalents()->getItems().empty());
    EXPECT_EQ(info->getTalentName()->getString(), "");
}

TEST_F(GeneralInfoNodeTest, DismissalSendsAtOnceAndTheSameRowShowsWhoeverStandsThere) {
    GeneralPanel* panel = openRoster(0);
    ASSERT_EQ(panel->getInfoNode()->getGeneral()->g_id, 3);
    tapOn(panel->getInfoNode()->getFireButton());
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doFire").size(), 1u);
    EXPECT_EQ(field(requestsTo("general/doFire")[0], "g_id"), "3");
    EXPECT_EQ(panel->getRoster()->getItems().size(), 2u);
    EXPECT_EQ(panel->getRow(), 0);
    EXPECT_EQ(panel->getInfoNode()->getGeneral()->g_id, 1);
    // General 1 leads a legion: the world refuses ("is_ok" 0, no block) and the roster stays.
    tapOn(panel->getInfoNode()->getFireButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(panel->getRoster()->getItems().size(), 2u);
    EXPECT_TRUE(dialogTexts().empty());
}

TEST_F(GeneralInfoNodeTest, ADismissalReplyWithoutItsMemberShowsTheTipAndKeepsTheRoster) {
    GeneralPanel* panel = openRoster(0);
    world.game().reply("general/doFire",
                       devserver::GameReply::json("{\"state\":\"1\",\"General|upGenerals\":{\"is_new\":0,"
                                                  "\"info\":[],\"del\":[\"3\"]}}"));
    tapOn(panel->getInfoNode()->getFireButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{commonText("CURLE_BADDATA")});
    EXPECT_EQ(KvDialog::s_allDialogs.back()->getTitle(), commonText("tip"));
    EXPECT_EQ(panel->getRoster()->getItems().size(), 3u);
    EXPECT_EQ(panel->getInfoNode()->getGeneral()->g_id, 3);
}

TEST_F(GeneralInfoNodeTest, TheDetailPanelExplainsACaptionWhilePressed) {
    GeneralPanel* panel = openRoster(1);
    tapOn(panel->getInfoNode()->getDetailButton());
    ASSERT_TRUE(drain());
    eng::TestKit::advance(0.3f);
    GeneralDetail* detail = inScene<GeneralDetail>(m_scene);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->getValues().size(), 17u);
    // General 1 at level 10 as the world computes it: command, takeo, strategy, then life.
    EXPECT_EQ(detail->getValues()[0]->getString(), "70");
    EXPECT_EQ(detail->getValues()[2]->getString(), "60");
    EXPECT_EQ(detail->getValues()[3]->getString(), "1200");
    EXPECT_EQ(detail->getValues()[16]->getString(), "25");

    KvButton* move = detail->getCaptions()[14];
    detail->onButtonDown(move);
    EXPECT_FALSE(detail->getPrompt()->isVisible());
    ASSERT_NE(detail->getExplanation(), nullptr);
    EXPECT_EQ(detail->getExplanation()->getString(), "每回合移动的格数");
    detail->onButtonClick(move);
    EXPECT_EQ(detail->getExplanation(), nullptr);
    EXPECT_TRUE(detail->getPrompt()->isVisible());
    EXPECT_EQ(detail->getPrompt()->getString(), "按住属性查看说明");
}

TEST_F(GeneralInfoNodeTest, APageLeavesTheDetailModelOnlyWhenItIsItsListener) {
    GeneralPanel* panel = openRoster(0);
    panel->getInfoNode()->onButtonClick(panel->getInfoNode()->getDetailButton());
    EXPECT_EQ(GeneralDataModel::instance()->delegate, panel->getInfoNode());
    // The page goes before the answer (the tab is pressed under the waiting overlay): the answer
    // reaches nobody and opens nothing.
    panel->onButtonClick(panel->getTabs()[3]);
    EXPECT_EQ(GeneralDataModel::instance()->delegate, nullptr);
    ASSERT_TRUE(drain());
    EXPECT_EQ(inScene<GeneralDetail>(m_scene), nullptr);

    OtherListener other;
    tapOn(panel->getTabs()[0]);
    GeneralDataModel::instance()->delegate = &other;
    tapOn(panel->getTabs()[3]);
    EXPECT_EQ(GeneralDataModel::instance()->delegate, &other);
    GeneralDataModel::instance()->delegate = nullptr;
}

TEST_F(GeneralInfoNodeTest, TheHeritageButtonOpensHeritageWithTheShownGeneralAsGiver) {
    GeneralPanel* panel = openRoster(1);
    tapOn(panel->getInfoNode()->getHeritageButton());
    ASSERT_TRUE(drain());
    GeneralHeritagePanel* heritage = inScene<GeneralHeritagePanel>(m_scene);
    ASSERT_NE(heritage, nullptr);
    EXPECT_EQ(heritage->getGiver()->getGeneralId(), 1);
    EXPECT_EQ(heritage->getReceiver()->getSourceId(), 1);
}

} // namespace
