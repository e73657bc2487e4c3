// The result panel over reports the stand-in sends: what it shows by the scene that runs and the
// outcome (one table), a defence the player won, the advice offered by the main quest, the first
// five named rewards, and the reward header without gains.
#include "BattleTestKit.h"

#include "battle/KvFightResult.h"
#include "battle/KvInvadeScene.h"
#include "battle/KvYangSanScene.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFightScenes.h"
#include "ui/KvSprite.h"

using namespace Korvane;
using BattleTestKit::NetFixture;

namespace {

// What runs behind the panel, which together with the kind of report decides its layout.
enum class Where { Campaign, Duel, Arena, Tribute, Invasion, TeamCampaign, World };
enum class Against { Computer, Players };

// Counts both callbacks alike, so receive() can wait for one answer whichever request it sent.
struct Arrived : KvReportInfoDelegate {
    int calls = 0;
    void campaignBack() override { ++calls; }
    void friendPKBack() override { ++calls; }
};

// Changes the first match and nothing after it. Text without a match comes back as it was, so the
// pattern has to equal the reply letter for letter.
std::string replace(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class KvFightResultTest : public NetFixture {
protected:
    // The installed scenes and the two scene singletons outlive a test. They are cleared before
    // the base class takes down what they run on.
    void TearDown() override {
        KvFightScenes::running().clear();
        KvInvadeScene::releasescene();
        KvYangSanScene::releasescene();
        NetFixture::TearDown();
    }
    // A report of stage 101 (won) or of 102's first fight (lost), as a campaign or a duel reply.
    std::string demoReport(bool won) {
        devserver::DemoCampaign campaign;
        int action = 100;
        if (!won) return BattleTestKit::demoReply(campaign, "war/campaign", {{"s_id", "102"}}, action);
        return BattleTestKit::demoReply(campaign, "war/campaign", {{"s_id", "101"}}, action);
    }
    // Both kinds of report share one body; for a duel only the key that names the reply is
    // exchanged. So the same fight, won or lost, can be shown as either kind.
    void receive(Against against, const std::string& campaignBody) {
        const std::string body = against == Against::Computer
                                     ? campaignBody
                                     : replace(campaignBody, "\"war|campaign\":", "\"relation|dofriendpk\":");
        // The handler keeps its own copy of the body, because it runs after this statement, when
        // the request arrives.
        server.setHandler([body](const devserver::GameRequest&) { return devserver::GameReply::json(body); });
        Arrived arrived;
        if (against == Against::Computer)
            KvReportInfo::s_ReportInfo.campaign(&arrived, 700, 101);
        else
            KvReportInfo::s_ReportInfo.friendPK(&arrived, 9);
        ASSERT_TRUE(BattleTestKit::runUntil([&] { return arrived.calls == 1; }));
        // The report object is global and arrived is a local, so the pointer must be withdrawn
        // before this function returns.
        KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    }
    // Invasion and the team campaign are recognised by their real scenes. The arena, the tribute
    // and the world map need no more than a check that answers true, and a campaign or a duel is
    // what remains when none of these runs.
    void enter(Where where) {
        switch (where) {
        case Where::Invasion:
            eng::TestKit::runScene(KvInvadeScene::scene());
            break;
        case Where::TeamCampaign:
            eng::TestKit::runScene(KvYangSanScene::scene());
            break;
        case Where::Arena:
            KvFightScenes::running().install(KvFightScenes::Arena, [] { return true; });
            break;
        case Where::Tribute:
            KvFightScenes::running().install(KvFightScenes::Tribute, [] { return true; });
            break;
        case Where::World:
            KvFightScenes::running().install(KvFightScenes::World, [] { return true; });
            break;
        default:
            break;
        }
    }
    // Call this after enter() and receive(): the panel joins the scene that runs now and reads the
    // report that has arrived.
    KvFightResult* shown() {
        KvFightResult* panel = KvFightResult::create();
        EXPECT_NE(panel, nullptr);
        eng::Director::instance()->getRunningScene()->addChild(panel);
        // Taken before showResult(), which may move the header up; the table compares the
        // difference.
        baseHeaderY = panel->getRewardHeader()->getPosition().y;
        EXPECT_FALSE(panel->isVisible());
        panel->showResult();
        return panel;
    }
    float baseHeaderY = 0;
};

} // namespace

TEST_F(KvFightResultTest, WhatTheResultShowsByScene) {
    struct Case {
        const char* name;
        Where where;
        Against against;
        bool won;
        bool general;      // the general picture
        float headerRise;  // the reward header moved up
        bool winner;       // the winner line
        float adviceShift; // -1: no advice
        bool armyNames;    // army lines name the generals
    };
    // Neither the scene nor the outcome decides alone. A lost tribute leaves the header in place
    // while a won one lifts it by 120, and a defeat on the world map gives no advice although the
    // other defeats do.
    const Case cases[] = {
        {"campaign won", Where::Campaign, Against::Computer, true, true, 0, false, -1, true},
        {"campaign lost", Where::Campaign, Against::Computer, false, true, 0, false, 10, false},
        {"duel won", Where::Duel, Against::Players, true, true, 0, true, -1, false},
        {"duel lost", Where::Duel, Against::Players, false, true, 0, true, 10, false},
        {"arena won", Where::Arena, Against::Players, true, false, 120, true, -1, false},
        {"arena lost", Where::Arena, Against::Players, false, false, 120, true, 10, false},
        {"tribute won", Where::Tribute, Against::Players, true, false, 120, false, -1, false},
        {"tribute lost", Where::Tribute, Against::Players, false, false, 0, false, 60, false},
        {"invasion lost", Where::Invasion, Against::Computer, false, false, 0, false, 60, false},
        {"team campaign lost", Where::TeamCampaign, Against::Computer, false, false, 0, false, 60, false},
        {"world lost", Where::World, Against::Players, false, true, 0, true, -1, false},
    };
    // A quest late enough to unlock all five pieces of advice, so their number does not vary
    // between the cases.
    BattleTestKit::setMainQuest(200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.where);
        receive(c.against, demoReport(c.won));
        KvFightResult* panel = shown();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_STREQ(panel->getTitleFrame(), c.won ? "war_re_win.png" : "war_re_fail.png");
        EXPECT_EQ(panel->getGeneralPicture()->isVisible(), c.general);
        EXPECT_FLOAT_EQ(panel->getRewardHeader()->getPosition().y - baseHeaderY, c.headerRise);
        EXPECT_EQ(panel->getWinnerLine()->isVisible(), c.winner);
        // Tests the sign because -1 is a marker and not a shift. The real shifts are added to 255
        // / 2 = 127.5, which puts the advice header at 137.5 or 187.5.
        if (c.adviceShift < 0) {
            EXPECT_EQ(panel->getAdviceHeader(), nullptr);
        } else {
            ASSERT_NE(panel->getAdviceHeader(), nullptr);
            EXPECT_TRUE(panel->getAdviceHeader()->isVisible());
            EXPECT_FLOAT_EQ(panel->getAdviceHeader()->getPosition().y, 255 / 2.0f + c.adviceShift);
            ASSERT_EQ(panel->getBtnArr().size(), 5u);
            for (KvButton* b : panel->getBtnArr())
                EXPECT_TRUE(b->isVisible());
        }
        const std::string army = BattleTestKit::joined(panel->getArmyLine(0));
        EXPECT_EQ(army.find("关羽") != std::string::npos, c.armyNames) << army;
        // The won report is worth three stars, so the first three show; a defeat shows none.
        for (int i = 0; i < KvFightResult::kStars; ++i)
            EXPECT_EQ(panel->getStar(i)->isVisible(), c.won && i < 3);
        panel->removeFromParent();
        KvFightScenes::running().clear();
        // The fixture's scene has to run again before the two singletons are released, or the
        // running scene would be released under the director. Without this cleanup the next case
        // would still be taken for this one's scene.
        eng::TestKit::runScene(scene);
        KvInvadeScene::releasescene();
        KvYangSanScene::releasescene();
    }
}

// The report carries two rewards, 500 of item 5001 and one of item 3001, so two lines are filled
// and the third is hidden. Gains and losses stand in the army's own line, where "20/300" is the
// number lost out of the total.
TEST_F(KvFightResultTest, ACampaignWinListsGainsAndLossesPerArmy) {
    receive(Against::Computer, demoReport(true));
    KvFightResult* panel = shown();
    const std::string first = BattleTestKit::joined(panel->getArmyLine(0));
    EXPECT_NE(first.find("LV.10"), std::string::npos) << first;
    EXPECT_NE(first.find(std::string(commonText("experience")) + "+30"), std::string::npos) << first;
    EXPECT_NE(first.find("损失20/300"), std::string::npos) << first;
    EXPECT_TRUE(panel->getPrestigeLine()->isVisible());
    EXPECT_EQ(BattleTestKit::joined(panel->getPrestigeLine()), std::string(commonText("Prestige")) + "+10");
    EXPECT_FALSE(panel->getCityLine()->isVisible());
    EXPECT_TRUE(panel->getRewardHeader()->isVisible());
    EXPECT_EQ(BattleTestKit::joined(panel->getRewardLine(0)), "铜钱X500");
    EXPECT_EQ(BattleTestKit::joined(panel->getRewardLine(1)), "行军令X1");
    EXPECT_FALSE(panel->getRewardLine(2)->isVisible());
}

TEST_F(KvFightResultTest, ADefenceThePlayerWonStaysAWinAfterAReplay) {
    // Report names pass through the Java side, which these tests do not have: both read empty, and
    // the player of the same (empty) name is the defender.
    UserData::instance()->setName("");
    receive(Against::Players, demoReport(false));
    // 2 means that the attacker lost. For a player who defended, that is a victory.
    ASSERT_EQ(KvReportInfo::s_ReportInfo.getResult(), 2);
    KvFightResult* panel = shown();
    EXPECT_TRUE(panel->isDefenceWon());
    // The panel writes the turned result back into the shared report. A second show therefore
    // reads 1 and must not turn it again, or the replay would end in a defeat.
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getResult(), 1);
    // The first pass checks the first show, and the second pass checks the show made at the end of
    // the first, which stands for the end of a replay.
    for (int shows = 0; shows < 2; ++shows) {
        EXPECT_STREQ(panel->getTitleFrame(), "war_re_win.png");
        KvColorLabel* winner = panel->getWinnerLine();
        EXPECT_TRUE(winner->isVisible());
        // The replay shows the same report again.
        panel->setVisible(false);
        panel->showResult();
    }
}

// Advice is unlocked by progress in the main quest. The header must appear even when nothing is
// offered, as with quest 1, so its presence does not depend on the buttons.
TEST_F(KvFightResultTest, AdviceFollowsTheMainQuestAndItsHeaderAlwaysShowsAfterADefeat) {
    struct Case {
        int quest;
        std::size_t offered;
    } cases[] = {{1, 0}, {10, 1}, {97, 4}, {114, 5}};
    // These are samples from the range and not the exact quests at which advice unlocks. Each
    // button comes with one label, so both lists must have the same length.
    for (const Case& c : cases) {
        BattleTestKit::setMainQuest(c.quest);
        receive(Against::Computer, demoReport(false));
        KvFightResult* panel = shown();
        EXPECT_EQ(panel->getBtnArr().size(), c.offered) << c.quest;
        EXPECT_EQ(panel->getFailLabels().size(), c.offered) << c.quest;
        ASSERT_NE(panel->getAdviceHeader(), nullptr);
        EXPECT_TRUE(panel->getAdviceHeader()->isVisible());
        EXPECT_FALSE(panel->getRewardHeader()->isVisible()) << "a defeat without gains";
        panel->removeFromParent();
    }
}

TEST_F(KvFightResultTest, OnlyTheFirstFiveNamedRewardsAreListed) {
    std::string body = demoReport(true);
    body = replace(
        body, "\"reward\":[[1,5001,500],[3,3001,1]]",
        "\"reward\":[[9,1,1],[1,5001,1],[13,2,40],[3,3001,2],[3,99999,1],[13,3,4],[1,5002,5],[3,3002,6]]");
    receive(Against::Computer, body);
    KvFightResult* panel = shown();
    EXPECT_EQ(BattleTestKit::joined(panel->getRewardLine(0)), "铜钱X1");
    // Kind 13 is not an item: its second number picks the gain, 2 for experience and 3 for skill
    // points, and the third is the amount.
    EXPECT_EQ(BattleTestKit::joined(panel->getRewardLine(1)), std::string(commonText("experience")) + "X40");
    EXPECT_EQ(BattleTestKit::joined(panel->getRewardLine(2)), "行军令X2");
    EXPECT_EQ(BattleTestKit::joined(panel->getRewardLine(3)), std::string(commonText("SkillDot")) + "X4");
    EXPECT_EQ(BattleTestKit::joined(panel->getRewardLine(4)), "元宝X5");
    for (int i = 0; i < KvFightResult::kRewardLines; ++i)
        EXPECT_TRUE(panel->getRewardLine(i)->isVisible());
}
