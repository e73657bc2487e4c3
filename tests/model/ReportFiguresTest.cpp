// Battle report armies take their figures and show data from the soldier model: player records for
// attackers and for defenders between players, NPC records for defenders of an NPC target; show
// entries by attack or defend animation; the playback's tables are read on the first decode.
#include "model/KvReportInfo.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "model/KvFigureRes.h"
#include "model/KvShowInfo.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"

#include "ModelTestEnv.h"
#include "ReportSample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvane {
namespace {

std::string teamReply(int generalId, int soldierId) {
    const std::string armies = "[" + ReportSample::army("a", 0, generalId, soldierId, 2) + "]";
    return "{\"state\":1,\"Team_Pve|getTeamReport\":{\"atk_name\":\"A\",\"dfd_name\":\"D\",\"atk_army\":" +
           armies + ",\"dfd_army\":" + armies + ",\"report\":[],\"result\":{\"atk\":1}}}";
}

class ReportFiguresTest : public ::testing::Test {
protected:
    KvReportInfo& report = KvReportInfo::s_ReportInfo;
    void SetUp() override { ModelTestEnv::ensure(); }
    void TearDown() override {
        report.clear();
        eng::AutoreleasePool::instance().drain();
    }
};

TEST_F(ReportFiguresTest, PlayersAndNpcDefendersGetTheirFiguresAndShowEntries) {
    SoldierModelList* soldiers = SoldierModelList::instance();
    report.setTeamReport(0, KvJsonParser::readJsonObject(teamReply(1, 2).c_str()));
    EXPECT_GT(soldiers->showInfoCount(), 0u);
    EXPECT_GT(SkillModelList::instance()->offsetCount(), 0u);
    EXPECT_GT(SkillModelList::instance()->buffCount(), 0u);
    const std::size_t shows = soldiers->showInfoCount();

    ASSERT_EQ(report.getAtkArmies().size(), 1u);
    const KvArmyInfo& atk = report.getAtkArmies()[0];
    EXPECT_EQ(atk.generalRes, soldiers->getRes(1, KvFigureRes::General));
    EXPECT_EQ(atk.soldierRes, soldiers->getRes(2, KvFigureRes::Soldier));
    ASSERT_NE(atk.generalShow, nullptr);
    EXPECT_EQ(atk.generalShow->name, "general_1_attack");
    ASSERT_NE(atk.soldierShow, nullptr);
    EXPECT_EQ(atk.soldierShow->name, "soldier_2_attack");
    const KvArmyInfo& dfd = report.getDfdArmies()[0];
    EXPECT_EQ(dfd.generalRes, atk.generalRes);
    ASSERT_NE(dfd.soldierShow, nullptr);
    EXPECT_EQ(dfd.soldierShow->secondName, "soldier_2_defend");

    // An NPC target: the defenders are NPC figures, shown by their defend animations.
    report.setTeamReport(7, KvJsonParser::readJsonObject(teamReply(1, 1).c_str()));
    const KvArmyInfo& npc = report.getDfdArmies()[0];
    EXPECT_EQ(npc.generalRes, soldiers->getNPCRes(1, KvFigureRes::NpcGeneral));
    EXPECT_EQ(npc.soldierRes, soldiers->getNPCRes(1, KvFigureRes::NpcSoldier));
    ASSERT_NE(npc.soldierShow, nullptr);
    EXPECT_EQ(npc.soldierShow->secondName, "soldier_animation_hj1_defend");
    EXPECT_EQ(report.getAtkArmies()[0].soldierRes, soldiers->getRes(1, KvFigureRes::Soldier));
    // The show table is read once.
    EXPECT_EQ(soldiers->showInfoCount(), shows);

    // Ids without records leave figures and show entries empty.
    report.setTeamReport(0, KvJsonParser::readJsonObject(teamReply(88, 0).c_str()));
    const KvArmyInfo& unknown = report.getAtkArmies()[0];
    EXPECT_EQ(unknown.generalRes, nullptr);
    EXPECT_EQ(unknown.soldierRes, nullptr);
    EXPECT_EQ(unknown.generalShow, nullptr);
    EXPECT_EQ(unknown.soldierShow, nullptr);

    // The ids without records are remembered: the same report again asks the sheets nothing.
    const std::size_t asked = KvDatabase::shareDataBase()->statementsPrepared();
    for (int i = 0; i < 20; ++i)
        report.setTeamReport(0, KvJsonParser::readJsonObject(teamReply(88, 77).c_str()));
    EXPECT_LE(KvDatabase::shareDataBase()->statementsPrepared() - asked, 1u); // soldier 77, once
    EXPECT_EQ(report.getAtkArmies()[0].soldierRes, nullptr);
}

TEST_F(ReportFiguresTest, ASideIsCutToTheArmiesAndUnitsAFieldHolds) {
    struct Case {
        int armies, units;
        std::size_t keptArmies, lastArmyUnits;
    } cases[] = {
        {3, 30, 3, 30},     // a real battle: all of it
        {1000, 1, 64, 1},   // many small armies: the first 64
        {100, 10, 52, 2},   // units run out first: 51 whole armies and 2 units of the 52nd
        {2, 10000, 1, 512}, // one army past the bound: its first 512 units
    };
    for (const Case& c : cases) {
        const std::string armies = ReportSample::armies("a", c.armies, c.units);
        const std::string reply =
            "{\"state\":1,\"Team_Pve|getTeamReport\":{\"atk_name\":\"A\",\"dfd_name\":\"D\","
            "\"atk_army\":" +
            armies + ",\"dfd_army\":" + armies + ",\"report\":[],\"result\":{\"atk\":1}}}";
        report.setTeamReport(0, KvJsonParser::readJsonObject(reply.c_str()));
        for (const std::vector<KvArmyInfo>* side : {&report.getAtkArmies(), &report.getDfdArmies()}) {
            ASSERT_EQ(side->size(), c.keptArmies) << c.armies << " x " << c.units;
            EXPECT_EQ(side->front().name, "a0");
            EXPECT_EQ(side->back().soldiers.size(), c.lastArmyUnits) << c.armies << " x " << c.units;
        }
    }
}

} // namespace
} // namespace Korvane
