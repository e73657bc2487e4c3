// The team campaign model: the stage sheet; a team's members filling the player's army and the two
// member armies in member order (with members missing from "info" and an "info" that is no object);
// the silent poll's changed flag and its fallbacks; the line toggle; the own army answered at once
// once loaded; and each team command's query, the state it changes and its callback only on
// success, against the game-server stand-in.
#include "model/YangSanModelList.h"

#include "engine/Dictionary.h"
#include "model/GeneralModel.h"
#include "model/SoldierModel.h"
#include "model/UserData.h"

#include "ArmyNetFixture.h"

#include <string>
#include <vector>

namespace Korvane {
namespace {

// Writes each callback as a short word, so one comparison checks which callbacks came, how often
// and in what order. The poll's word carries its arguments: kind 2 with a change is "data2+", kind
// 1 without one is "data1=". A report whose block is missing would read "report?" and fail the
// comparison.
struct Calls : YangSanModelListDelegate {
    std::vector<std::string> names;
    void addTeamBack() override { names.push_back("add"); }
    void changePosBack() override { names.push_back("changePos"); }
    void createTeamBack() override { names.push_back("create"); }
    void getDataInfoBack(int kind, bool changed) override {
        names.push_back("data" + std::to_string(kind) + (changed ? "+" : "="));
    }
    void getTeamListBack() override { names.push_back("list"); }
    void getUserStageBack() override { names.push_back("stage"); }
    void getUserTeamCorpsBack() override { names.push_back("corps"); }
    void quitTeamBack() override { names.push_back("quit"); }
    void randInviteBack() override { names.push_back("invite"); }
    void removeMemBack() override { names.push_back("remove"); }
    void setGeneralBack() override { names.push_back("general"); }
    void setGeneralPosBack() override { names.push_back("line"); }
    void setSkillBack() override { names.push_back("skill"); }
    void setSoldierBack() override { names.push_back("soldier"); }
    void unsetSkillBack() override { names.push_back("unskill"); }
    void getTeamReportBack(eng::Dictionary* reply) override {
        names.push_back(reply && reply->objectForKey("Team_Pve|getTeamReport") ? "report" : "report?");
    }
};

// The parts of a member that the tests vary; team() fills in the rest with fixed values, such as
// the general level 12 that is checked later.
struct Member {
    int uid;
    int pos;
    const char* name;
    int g_id;
    int s_id;
};

// Builds the team block without outer braces, for the fixture's reply() to wrap. Members go into
// both "mem", which gives their order, and "info", which is keyed by uid. extraMem goes into "mem"
// alone: team(7, {{7, ...}}, "203") gives "mem":[7,203] with details for 7 only.
std::string team(int leader, const std::vector<Member>& members, const std::string& extraMem = "") {
    std::string mem, info;
    for (const Member& m : members) {
        mem += (mem.empty() ? "" : ",") + std::to_string(m.uid);
        info += (info.empty() ? "" : ",") + std::string("\"") + std::to_string(m.uid) +
                "\":{\"pos\":" + std::to_string(m.pos) + ",\"name\":\"" + m.name +
                "\",\"g_id\":" + std::to_string(m.g_id) +
                ",\"g_pos\":1,\"g_lv\":12,\"s_id\":" + std::to_string(m.s_id) +
                ",\"war_score\":30,\"is_user\":1}";
    }
    // The comma depends on mem being non-empty, so extraMem also works with no other member.
    if (!extraMem.empty()) mem += (mem.empty() ? "" : ",") + extraMem;
    return "\"Team_Pve|getTeamInfo\":{\"team\":{\"id\":500,\"t_id\":\"t-500\",\"leader\":" +
           std::to_string(leader) + ",\"add_time\":9,\"report_time\":0,\"mem\":[" + mem +
           "],\"is_war\":0,\"info\":{" + info + "}}}";
}

// The team id is a string holding a space and an ampersand, to test how it is stored and sent. The
// trailing 3 is no object and must not become a team.
const char* kTeamList = "\"Team_Pve|getTeamList\":{\"list\":[{\"id\":\"w 7&x\",\"s_id\":1,\"leader\":201,"
                        "\"name\":\"Wei\",\"num\":1},3]}";
// Its uid 7 is the player's, and its line, g_pos 1, is where the line test starts from.
const char* kOwnArmy = "\"Team_Pve|upUserTeamCorps\":{\"info\":{\"id\":70,\"uid\":7,\"pos\":1,\"g_id\":1,"
                       "\"s_id\":1,\"g_pos\":1,\"war_score\":500}}";

// The model is a singleton that keeps its team, stages and armies between tests, so the fixture
// empties it on both sides of a test.
class YangSanModelListTest : public ArmyNetFixture {
protected:
    // The own army is emptied in its own step. An army left loaded would be answered from memory,
    // and the test would see no request.
    void SetUp() override {
        ArmyNetFixture::SetUp();
        model = YangSanModelList::instance();
        model->clearData();
        model->ownArmy().empty();
    }
    // Detaches calls first, because it is destroyed with the fixture and a late reply must not
    // reach it.
    void TearDown() override {
        model->destroy(&calls);
        model->clearData();
        model->ownArmy().empty();
        ArmyNetFixture::TearDown();
    }
    // Takes bare members without braces and adds the success state that the channel expects.
    void reply(const std::string& route, const std::string& members) {
        server.reply(route, json("{\"state\":\"1\"," + members + "}"));
    }
    // The uids of the two member armies in slot order; an empty slot reads as 0.
    std::vector<int> armyUids() const { return {model->memberArmy(0).uid, model->memberArmy(1).uid}; }

    YangSanModelList* model = nullptr;
    Calls calls;
};

TEST_F(YangSanModelListTest, TheSheetGivesStagesChaptersPicturesAndRewardIds) {
    std::vector<YangSanModel*> stages;
    model->getYangSanList(stages);
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(model->chapterIds(), (std::vector<int>{1, 2}));
    const KvYangsanRes& first = stages[0]->res;
    EXPECT_EQ(first.name, "黄巾营寨");
    EXPECT_EQ(first.pic4, "team_1_4.png");
    EXPECT_EQ(first.pic1, "team_1_1.png");
    EXPECT_EQ(first.pic3, "team_1_3.png");
    EXPECT_EQ(first.reward, (std::vector<int>{1, 3}));
    EXPECT_EQ(first.desc, "组队攻打黄巾营寨");
    // Three pictures are not four: none is kept.
    const KvYangsanRes& fourth = stages[3]->res;
    // A picture list of the wrong length is dropped whole instead of filling the first three
    // fields.
    EXPECT_TRUE(fourth.pic4.empty() && fourth.pic1.empty() && fourth.pic2.empty() && fourth.pic3.empty());
    EXPECT_EQ(fourth.need_s_id, 3);
    // The list and the lookup give the same object, so the pointers refer to the model's own
    // stages and are not for the caller to delete.
    EXPECT_EQ(model->getStage(2), stages[1]);
    EXPECT_EQ(model->getStage(9), nullptr);
    EXPECT_EQ(model->getYangSanRes(3).war_score, 1500);
    // The two lookups differ for an unknown id: getStage answers null, getYangSanRes a blank
    // record with id 0.
    EXPECT_EQ(model->getYangSanRes(9).id, 0);
}

TEST_F(YangSanModelListTest, MembersFillTheArmiesInMemberOrder) {
    reply("team_pve/createTeam",
          team(201, {{201, 1, "Wei", 1, 1}, {7, 2, "Liang", 1, 1}, {202, 3, "Shu", 2, 2}}));
    model->postcreateTeam(&calls, 1, 1);
    ASSERT_TRUE(drain());
    EXPECT_EQ(calls.names, std::vector<std::string>{"create"});
    EXPECT_EQ(field(server.requests()[0], "id"), "1");
    EXPECT_EQ(field(server.requests()[0], "c_id"), "1");
    EXPECT_EQ(model->team().t_id, "t-500");
    ASSERT_EQ(model->team().members.size(), 3u);
    // The player, uid 7, stands between the two others in "mem" but takes no slot, so 201 and 202
    // become armies 0 and 1.
    EXPECT_EQ(armyUids(), (std::vector<int>{201, 202}));
    const CropModel& wei = model->memberArmy(0);
    ASSERT_NE(wei.general, nullptr);
    EXPECT_EQ(wei.general->g_id, 1);
    EXPECT_EQ(wei.general->lv, 12);
    ASSERT_NE(wei.soldier, nullptr);
    EXPECT_EQ(wei.pos, 1);
    EXPECT_EQ(wei.extraText, "Wei");
    // extra marks the leader. The team names 201, so this army has 1 while the other member and
    // the player have 0.
    EXPECT_EQ(wei.extra, 1);
    EXPECT_EQ(model->memberArmy(1).extra, 0);
    EXPECT_EQ(model->ownArmy().pos, 2);
    EXPECT_EQ(model->ownArmy().extraText, "Liang");
    EXPECT_EQ(model->ownArmy().extra, 0);

    // The player and one other: the second member army stays empty (ASan checks the freed records).
    reply("team_pve/removeMem", team(7, {{7, 1, "Liang", 1, 1}, {202, 2, "Shu", 2, 2}}));
    model->postremoveMem(&calls, 201);
    ASSERT_TRUE(drain());
    EXPECT_EQ(field(server.requests()[1], "id"), "201");
    // 202 moves up from slot 1 to slot 0 now that 201 is gone, and the freed slot reads as 0.
    EXPECT_EQ(armyUids(), (std::vector<int>{202, 0}));
    EXPECT_EQ(model->memberArmy(1).general, nullptr);
    // The leader is now 7, so the mark passes to the player's own army.
    EXPECT_EQ(model->ownArmy().extra, 1);
}

TEST_F(YangSanModelListTest, BrokenTeamBlocksKeepTheirMembersWithoutDetails) {
    // "mem" names 203, whom "info" lacks, and a member without a number.
    reply("team_pve/randInvite", team(7, {{7, 1, "Liang", 1, 1}}, "203"));
    model->postrandInvite(&calls);
    reply("team_pve/changePos",
          "\"Team_Pve|getTeamInfo\":{\"team\":{\"id\":501,\"leader\":7,\"mem\":[7,204],\"info\":[1,2]}}");
    // Sent before the first reply has been drained. Both are answered in the order they were sent,
    // so the state checked below is that of the second team.
    model->postchangePos(&calls, 1, 2);
    ASSERT_TRUE(drain());
    EXPECT_EQ(calls.names, (std::vector<std::string>{"invite", "changePos"}));
    EXPECT_EQ(field(server.requests()[1], "pos"), "1");
    EXPECT_EQ(field(server.requests()[1], "type"), "2");
    // The second team replaces the first: 203 is gone and 204 is kept. As "info" is an array here,
    // no uid can be looked up in it, and the position stays 0.
    ASSERT_EQ(model->team().members.size(), 2u);
    EXPECT_EQ(model->team().id, 501);
    EXPECT_EQ(model->team().members[1].uid, 204);
    EXPECT_EQ(model->team().members[1].pos, 0);
    // The slot is taken by uid alone; a screen showing it must allow for a missing general.
    EXPECT_EQ(armyUids(), (std::vector<int>{204, 0}));
    EXPECT_EQ(model->memberArmy(0).general, nullptr);
}

TEST_F(YangSanModelListTest, TheSilentPollReportsWhetherTheMembersChanged) {
    const std::string alone = team(7, {{7, 1, "Liang", 1, 1}});
    const std::string joined = team(7, {{7, 1, "Liang", 1, 1}, {201, 2, "Wei", 1, 1}});
    const std::string swapped = team(7, {{7, 2, "Liang", 1, 1}, {201, 1, "Wei", 1, 1}});
    reply("team_pve/createTeam", alone);
    model->postcreateTeam(&calls, 1, 1);
    ASSERT_TRUE(drain());
    // The rows build on each other, as a poll is compared with the team left by the one before, so
    // their order must not change. Adding 201 counts as a change, the same team again does not,
    // and swapping positions 1 and 2 does although the uids are the same. The repeat of the
    // swapped team is not silent and reports a change even though nothing differs.
    const struct {
        std::string members;
        bool silent;
        const char* expected;
    } polls[] = {
        {alone, true, "data2="},
        {joined, true, "data2+"},
        {joined, true, "data2="},
        {swapped, true, "data2+"},
        {swapped, false, "data2+"},
        {kTeamList, true, "data1="},
        {"\"Team_Pve|getTeamReport\":{\"report\":1}", true, "report"},
        {"\"other|block\":{}", true, "data0="},
    };
    for (const auto& poll : polls) {
        SCOPED_TRACE(poll.members);
        calls.names.clear();
        reply("team_pve/getDataInfo", poll.members);
        model->postgetDataInfo(&calls, 1, 1, 10, 1, poll.silent);
        // Checked before the drain, while the request is still open: a silent poll must show no
        // wait text, any other must show one.
        EXPECT_EQ(KvHttpPost1::instance()->getWaitText().empty(), poll.silent);
        ASSERT_TRUE(drain());
        EXPECT_EQ(calls.names, std::vector<std::string>{poll.expected});
    }
    // The last row was a silent poll, which the server is told by "nauto" being 1.
    const devserver::GameRequest last = server.requests().back();
    EXPECT_EQ(last.route, "team_pve/getDataInfo");
    EXPECT_EQ(field(last, "nauto"), "1");
    EXPECT_EQ(field(last, "num"), "10");
    // Neither a team nor a list: the team and the member armies are emptied.
    EXPECT_TRUE(model->team().members.empty());
    EXPECT_EQ(armyUids(), (std::vector<int>{0, 0}));
    // The list read two polls earlier is still held; only the team was emptied. It has one entry,
    // because the bare 3 was skipped.
    ASSERT_EQ(model->teams().size(), 1u);
    EXPECT_EQ(model->teams()[0].id, "w 7&x");
}

TEST_F(YangSanModelListTest, TheOwnArmyLoadsOnceAndItsLineToggles) {
    reply("team_pve/getUserTeamCorps", kOwnArmy);
    model->postgetUserTeamCorps(&calls);
    ASSERT_TRUE(drain());
    EXPECT_EQ(model->ownArmy().uid, 7);
    EXPECT_EQ(model->ownArmy().war_score, 500);
    // No reply is queued and no frames are run for this call. The callback comes before it
    // returns, and the request count stays at 1.
    model->postgetUserTeamCorps(&calls);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"corps", "corps"}));
    EXPECT_EQ(server.requestCount(), 1u);

    for (int expected : {2, 1}) {
        reply("team_pve/setGeneralPos", "\"team_pve|setgeneralpos\":{\"is_ok\":1}");
        model->postsetGeneralPos(&calls, expected);
        ASSERT_TRUE(drain());
        EXPECT_EQ(model->ownArmy().g_pos, expected);
    }
    reply("team_pve/setGeneralPos", "\"team_pve|setgeneralpos\":{\"is_ok\":0}");
    model->postsetGeneralPos(&calls, 2);
    ASSERT_TRUE(drain());
    // A refusal, "is_ok" 0, leaves the line at 1 and adds no third "line" to the calls.
    EXPECT_EQ(model->ownArmy().g_pos, 1);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"corps", "corps", "line", "line"}));
}

TEST_F(YangSanModelListTest, EachTeamCommandSendsItsQueryAndCallsBackOnlyWithItsBlock) {
    const std::string joined = team(201, {{201, 1, "Wei", 1, 1}, {7, 2, "Liang", 1, 1}});
    // One row for each command: its route, the call, the query fields to check, the block it needs
    // and the word its callback leaves. The team id "w 7&x" must arrive as "w%207%26x", since a
    // bare ampersand would end the field. The lambdas capture by reference and run only inside
    // this test.
    const struct {
        const char* route;
        std::function<void()> send;
        std::vector<std::pair<const char*, const char*>> fields;
        std::string members;
        const char* callback;
    } cases[] = {
        {"team_pve/addTeam",
         [&] { model->postaddTeam(&calls, 1, "w 7&x"); },
         {{"id", "1"}, {"t_id", "w%207%26x"}},
         joined,
         "add"},
        {"team_pve/getTeamList",
         [&] { model->postgetTeamList(&calls, 2, 1, 8); },
         {{"id", "2"}, {"page", "1"}, {"num", "8"}},
         kTeamList,
         "list"},
        {"team_pve/getUserStage",
         [&] { model->postgetUserStage(&calls, 1); },
         {{"c_id", "1"}},
         "\"team_pve|getuserstage\":{\"info\":[{\"s_id\":1,\"is_war\":1},{\"s_id\":99,\"is_war\":1}]}",
         "stage"},
        {"team_pve/quitTeam",
         [&] { model->postquitTeam(&calls, 1, 1, 8); },
         {{"page", "1"}},
         kTeamList,
         "quit"},
        {"team_pve/setGeneral",
         [&] { model->postsetGeneral(&calls, 1); },
         {{"g_id", "1"}},
         kOwnArmy,
         "general"},
        {"team_pve/setSkill",
         [&] { model->postsetSkill(&calls, 3, 2); },
         {{"s_id", "3"}, {"pos", "2"}},
         kOwnArmy,
         "skill"},
        {"team_pve/setSoldier",
         [&] { model->postsetSoldier(&calls, 2); },
         {{"s_id", "2"}},
         kOwnArmy,
         "soldier"},
        {"team_pve/unsetSkill",
         [&] { model->postunsetSkill(&calls, 2); },
         {{"pos", "2"}},
         kOwnArmy,
         "unskill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // Without its block first: nothing is called.
        for (bool withBlock : {false, true}) {
            // Emptied on both passes, so the word of an earlier command cannot stand in for a
            // callback that did not come.
            calls.names.clear();
            reply(c.route, withBlock ? c.members : "\"other|block\":{}");
            c.send();
            ASSERT_TRUE(drain());
            const devserver::GameRequest sent = server.requests().back();
            EXPECT_EQ(sent.route, c.route);
            for (const auto& f : c.fields)
                EXPECT_EQ(field(sent, f.first), f.second) << f.first;
            // The request is sent and checked in both passes; only the callback depends on the
            // block. Without it the list must be empty, with it there must be exactly one word.
            EXPECT_EQ(calls.names,
                      withBlock ? std::vector<std::string>{c.callback} : std::vector<std::string>{});
        }
    }
    // The reply marked stage 1 and an unknown stage 99. The unknown one is passed over and stage 2
    // keeps its default.
    EXPECT_TRUE(model->getStage(1)->is_war);
    EXPECT_FALSE(model->getStage(2)->is_war);
    // Set by the first command, addTeam, and still there after the commands that followed, whose
    // replies carried no team.
    EXPECT_EQ(model->team().leader, 201);
    // A logout forgets the fought stages and the team.
    model->clearData();
    // The stage itself is still found after the reset, so the pointer is not null; only its fought
    // mark is gone.
    EXPECT_FALSE(model->getStage(1)->is_war);
    EXPECT_TRUE(model->team().members.empty());
}

} // namespace
} // namespace Korvane
