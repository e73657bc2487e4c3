// The stand-in's battle reports follow the client's reading of an army entry and replay to the end.
#include "frame/net/PostInfo.h"
#include "model/KvReportInfoDelegate.h"

#include "ui/KvStrokeLabel.h"

#include "DemoBattle.h"
#include "ReplayFixture.h"
#include "engine/LabelBMFont.h"

namespace Korvane {
namespace {

// Takes one duel reply from the demo battle, hands it to the shared report decoder as a finished
// request, checks the decoded armies and rounds, then replays them in the fixture's battle node
// until the delegate reports the end. The class below only counts friendPKBack calls, which tells
// the test that the reply was dispatched exactly once.
class DuelBack : public KvReportInfoDelegate {
public:
    void friendPKBack() override { ++calls; }
    int calls = 0;
};

class DemoBattleTest : public ReplayTest::ReplayFixture {};

TEST_F(DemoBattleTest, DuelReportDecodesAndReplaysToItsEnd) {
    devserver::DemoBattle battle;
    std::optional<devserver::GameReply> reply =
        battle.answer("relation/doFriendPK", {{"o_id", "501"}}, "Liu");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(battle.answer("war/campaign", {}, "Liu").has_value());
    DuelBack back;
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    report.setDelegate(&back);
    PostInfo info;
    // No request is made here, so the status and command id that the channel would fill in are set
    // by hand.
    info.status = PostInfo::Success;
    info.cmdId = static_cast<int>(KvCommand::RelationDoFriendPK);
    info.reply = reply->body;
    report.onHttpPostBack(&info);
    // The delegate lives on this test's stack and the report is shared, so it is detached before
    // an ASSERT below can return early.
    report.setDelegate(nullptr);
    EXPECT_EQ(back.calls, 1);
    // ASSERT rather than EXPECT, because the lines below index into these vectors.
    ASSERT_EQ(report.getAtkArmies().size(), 2u);
    ASSERT_EQ(report.getDfdArmies().size(), 2u);
    ASSERT_EQ(report.getRounds().size(), 3u);
    const KvArmyInfo& first = report.getAtkArmies()[0];
    EXPECT_EQ(first.generalLevel(), 12);
    EXPECT_EQ(first.generalHp(), 900);
    EXPECT_EQ(first.generalMaxHp(), 900);
    EXPECT_EQ(first.anger(), 30);
    EXPECT_EQ(first.maxAnger(), 100);
    EXPECT_EQ(first.soldiers.size(), 4u);
    EXPECT_EQ(report.getRounds()[0].skills.size(), 1u);
    EXPECT_EQ(report.getRounds()[0].skills[0].skills.size(), 2u);
    EXPECT_EQ(report.getRounds()[1].actions.size(), 7u);

    play();
    ASSERT_EQ(node->getFigures().size(), 16u);
    // The sample set has the skills' icons: each card shows its army's first skill.
    EXPECT_NE(node->getHeads()[0]->getSkillIcon(0), nullptr);
    EXPECT_EQ(node->getHPTop()->getAttHPLabel()->getString(), "1700/1700");
    runToEnd(3000);
    EXPECT_EQ(delegate.over, 1);
    EXPECT_EQ(node->getHPTop()->getRoundLabel()->getString(), "47");
    EXPECT_EQ(node->getHeads()[0]->getAnger(), 100);
}

} // namespace
} // namespace Korvane
