// The legion formation: members read into slots with their generals, soldiers and skills; the two
// corps blocks in every form; a general moved between slots; slots after a roster rebuild and a
// "del" (run under ASan: a members reply and a logout must not touch freed generals); the six edits
// and the members fetch against the game-server stand-in, each applying its own blocks and calling
// back only on success.
#include "model/CropModelList.h"

#include "frame/KvJsonParser.h"
#include "frame/net/PostInfo.h"
#include "model/GeneralListModel.h"
#include "model/SetFile.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"

#include "ArmyNetFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace Korvane {
namespace {

struct Recorder : CropModelListDelegate {
    std::vector<std::string> calls;
    void onCropGetDataBack() override { calls.push_back("onCropGetDataBack"); }
    void addGeneralBack() override { calls.push_back("addGeneralBack"); }
    void outGeneralBack() override { calls.push_back("outGeneralBack"); }
    void setSoldierBack() override { calls.push_back("setSoldierBack"); }
    void setGeneralPosBack() override { calls.push_back("setGeneralPosBack"); }
    void setSkillBack() override { calls.push_back("setSkillBack"); }
    void unsetSkillBack() override { calls.push_back("unsetSkillBack"); }
};

eng::Dictionary* parsed(const std::string& text) {
    return KvJsonParser::readJsonObject(text.c_str());
}

// With is_new 1 the block replaces the whole roster and frees the old generals, so a GeneralModel
// pointer taken earlier must be fetched again. Without it the listed generals are updated or
// added, and "del" moves generals out to the candidates.
void roster(const std::string& block) {
    GeneralListModel::instance()->updateGenerals(parsed("{\"General|upGenerals\":" + block + "}"));
}

// Takes just the list's text and wraps it in the block the model looks for; the result is
// upMembers' own answer.
bool members(const std::string& list) {
    return CropModelList::instance()->upMembers(parsed("{\"Corps|upMembers\":{\"list\":" + list + "}}"));
}

class CropModelListTest : public ::testing::Test {
protected:
    CropModelList* corps = nullptr;
    GeneralListModel* generals = nullptr;

    void SetUp() override {
        ModelTestEnv::ensure();
        corps = CropModelList::instance();
        generals = GeneralListModel::instance();
        // The slots are emptied before the rebuild below frees the generals they may still point
        // to. Afterwards the roster holds exactly generals 1 and 2, which the tests rely on.
        corps->clearData();
        roster("{\"is_new\":1,\"info\":[{\"g_id\":1,\"lv\":10},{\"g_id\":2,\"lv\":8}]}");
    }
    void TearDown() override {
        corps->clearData();
        eng::AutoreleasePool::instance().drain();
    }
};

TEST_F(CropModelListTest, MembersFillSlotsWithTheirGeneralsSoldiersAndSkills) {
    // Besides two good members the list has position 4, position 0, no position and a plain
    // string, all to be skipped. Those with a g_id name generals already placed, so taking one by
    // mistake could disturb the links checked below.
    ASSERT_TRUE(members("[{\"id\":9,\"c_id\":500,\"uid\":7,\"pos\":1,\"g_id\":1,\"s_id\":1,\"g_pos\":2,"
                        "\"skill_1\":1,\"use_skill_1\":5,\"skill_2\":0,\"use_skill_2\":9,\"war_score\":300},"
                        "{\"pos\":2,\"g_id\":2,\"s_id\":99,\"skill_3\":77,\"use_skill_3\":4},"
                        "{\"pos\":4,\"g_id\":1},{\"pos\":0,\"g_id\":2},{\"g_id\":2},\"junk\"]"));
    CropModel* one = corps->getSlot(1);
    GeneralModel* guan = generals->getGeneralModel(1);
    EXPECT_EQ(one->general, guan);
    // The name c_id has two meanings here: on a general it is the slot's position, 1, while on the
    // slot it is the number sent by the server, 500.
    EXPECT_EQ(guan->c_id, 1);
    EXPECT_EQ(one->id, 9);
    EXPECT_EQ(one->c_id, 500);
    EXPECT_EQ(one->g_pos, 2);
    EXPECT_EQ(one->war_score, 300);
    ASSERT_NE(one->soldier, nullptr);
    EXPECT_EQ(one->soldier, SoldierModelList::instance()->getSoldierModel(1));
    ASSERT_NE(one->skills[0], nullptr);
    EXPECT_EQ(one->skills[0]->use_skill, 5);
    // Skill id 0 leaves the slot empty whatever its use value.
    EXPECT_EQ(one->skills[1], nullptr);

    CropModel* two = corps->getSlot(2);
    EXPECT_EQ(two->general, generals->getGeneralModel(2));
    // A missing g_pos reads as 0, unlike an emptied slot, whose g_pos goes back to 1.
    EXPECT_EQ(two->g_pos, 0);
    // Soldier 99 and skill 77 match nothing in their lists, so the pointers stay null while the
    // rest of the member is still applied.
    EXPECT_EQ(two->soldier, nullptr);
    EXPECT_EQ(two->skills[2], nullptr);
    EXPECT_EQ(corps->getSlot(3)->general, nullptr);
    // Valid positions are 1 to 3; the lookup answers null on both sides of that range.
    EXPECT_EQ(corps->getSlot(0), nullptr);
    EXPECT_EQ(corps->getSlot(4), nullptr);
    EXPECT_TRUE(corps->cropHaveSodier());

    // Emptying keeps only the position.
    one->empty();
    EXPECT_EQ(one->pos, 1);
    EXPECT_EQ(one->g_pos, 1);
    EXPECT_EQ(one->general, nullptr);
    // Emptying a slot also clears the general's link back to it, so that the general no longer
    // counts as placed.
    EXPECT_EQ(guan->c_id, 0);
    two->empty();
    // Both slots are empty by now, so this does not tell how a slot with a general but no soldier
    // would be judged.
    EXPECT_FALSE(corps->cropHaveSodier());
}

TEST_F(CropModelListTest, CorpsBlocksInEveryForm) {
    corps->setCorpsId(11);
    // The two results follow different rules. The corps block succeeds when its "list" is an
    // array, even an empty one or one holding a string; the members block succeeds as soon as it
    // is present, whatever its list is. The rows run on one model in order, so id 11 has to
    // survive until the last row, which takes 42 from the first entry and ignores 43.
    const struct {
        const char* reply;
        bool corpsResult;
        bool membersResult;
        int id;
    } cases[] = {
        {"{}", false, false, 11},
        {"{\"Corps|upCorpsList\":{\"list\":{\"id\":5}},\"Corps|upMembers\":{\"list\":{\"pos\":1}}}", false,
         true, 11},
        {"{\"Corps|upCorpsList\":{},\"Corps|upMembers\":{}}", false, true, 11},
        {"{\"Corps|upCorpsList\":{\"list\":[]}}", true, false, 11},
        {"{\"Corps|upCorpsList\":{\"list\":[\"x\"]}}", true, false, 11},
        {"{\"Corps|upCorpsList\":{\"list\":[{\"id\":42,\"war_score\":77},{\"id\":43}]}}", true, false, 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(corps->upCorpsList(parsed(c.reply)), c.corpsResult) << c.reply;
        EXPECT_EQ(corps->upMembers(parsed(c.reply)), c.membersResult) << c.reply;
        EXPECT_EQ(corps->getCorpsId(), c.id) << c.reply;
    }
    EXPECT_EQ(corps->getWarScore(), 77);
    EXPECT_EQ(corps->getSlot(1)->general, nullptr);
}

TEST_F(CropModelListTest, GeneralMovedToAnotherSlotKeepsItsNewSlot) {
    GeneralModel* guan = generals->getGeneralModel(1);
    GeneralModel* zhang = generals->getGeneralModel(2);
    members("[{\"pos\":1,\"g_id\":1},{\"pos\":2,\"g_id\":2}]");
    // The new slot is listed before the old one.
    members("[{\"pos\":2,\"g_id\":1},{\"pos\":1,\"g_id\":2}]");
    EXPECT_EQ(corps->getSlot(2)->general, guan);
    EXPECT_EQ(corps->getSlot(1)->general, zhang);
    EXPECT_EQ(guan->c_id, 2);
    EXPECT_EQ(zhang->c_id, 1);
    // And the other way round.
    members("[{\"pos\":1,\"g_id\":1},{\"pos\":3,\"g_id\":2},{\"pos\":2,\"g_id\":0}]");
    EXPECT_EQ(guan->c_id, 1);
    EXPECT_EQ(zhang->c_id, 3);
    EXPECT_EQ(corps->getSlot(2)->general, nullptr);
}

TEST_F(CropModelListTest, RebuiltRosterIsFoundAgainByGeneralIdBeforeMembersAndLogout) {
    members("[{\"pos\":1,\"g_id\":1},{\"pos\":2,\"g_id\":2}]");
    // The rebuild frees both generals and brings back only the first.
    roster("{\"is_new\":1,\"info\":[{\"g_id\":1,\"lv\":11}]}");
    // The pointer is fetched after the rebuild because the earlier object is gone; the slot must
    // have switched to the new one without a members reply.
    GeneralModel* guan = generals->getGeneralModel(1);
    ASSERT_NE(guan, nullptr);
    EXPECT_EQ(corps->getSlot(1)->general, guan);
    EXPECT_EQ(guan->c_id, 1);
    EXPECT_EQ(corps->getSlot(2)->general, nullptr);
    // The slot loses its pointer but keeps the id, and that id is what lets a later roster fill
    // the slot again.
    EXPECT_EQ(corps->getSlot(2)->g_id, 2);

    // A members reply and a logout touch only live generals (ASan watches).
    members("[{\"pos\":1,\"g_id\":1,\"s_id\":2},{\"pos\":2,\"g_id\":2}]");
    EXPECT_EQ(corps->getSlot(1)->general, guan);
    // Without is_new this adds general 2 beside the present ones, and slot 2 picks him up by the
    // id it kept.
    roster("{\"info\":[{\"g_id\":2,\"lv\":3}]}");
    EXPECT_EQ(corps->getSlot(2)->general, generals->getGeneralModel(2));
    roster("{\"is_new\":1,\"info\":[]}");
    EXPECT_EQ(corps->getSlot(1)->general, nullptr);
    // The settings' reset reaches the formation too, and unlike a roster rebuild it also forgets
    // the slots' general ids.
    SetFile::instance()->clearData();
    EXPECT_FALSE(corps->isLoaded());
    EXPECT_EQ(corps->getSlot(1)->g_id, 0);
}

TEST_F(CropModelListTest, GeneralDroppedByDelIsLetGoAndTheRosterResetLeavesNoDanglingSlot) {
    members("[{\"pos\":3,\"g_id\":2}]");
    roster("{\"del\":[2]}");
    // A general dropped by "del" is not freed but found among the candidates, with his slot link
    // cleared. The same object returns to the slot below.
    GeneralModel* candidate = generals->getCandGeneralModel(2);
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(corps->getSlot(3)->general, nullptr);
    EXPECT_EQ(candidate->c_id, 0);
    // Back in the roster: the slot that still names it takes it again.
    roster("{\"info\":[{\"g_id\":2}]}");
    EXPECT_EQ(corps->getSlot(3)->general, candidate);
    // The roster's own reset lets the slots go before freeing.
    generals->clearData();
    EXPECT_EQ(corps->getSlot(3)->general, nullptr);
    // This reply names a general the roster no longer has, so the clearing that follows meets a
    // slot with an id but no pointer.
    members("[{\"pos\":3,\"g_id\":2}]");
    corps->clearData();
}

TEST_F(CropModelListTest, FailedRequestsChangeNothingAndCallNobody) {
    Recorder recorder;
    corps->listener = &recorder;
    // The score is remembered rather than assumed to be 0, so the test does not depend on what the
    // set-up leaves in it.
    const int score = corps->getWarScore();
    // The reply would satisfy all six edits and carries both corps blocks, so the failed status is
    // the one thing that can hold the changes back.
    const std::string reply =
        "{\"state\":1,\"corps|addgeneral\":{\"is_ok\":1},\"corps|outgeneral\":{\"is_ok\":1},"
        "\"corps|setsoldier\":{\"is_ok\":1},\"corps|setgeneralpos\":{\"is_ok\":1},\"corps|setskill\":{\"is_"
        "ok\":1},"
        "\"corps|unsetskill\":{\"is_ok\":1},\"Corps|upMembers\":{\"list\":[{\"pos\":1,\"g_id\":1}]},"
        "\"Corps|upCorpsList\":{\"list\":[{\"id\":3,\"war_score\":9}]}}";
    // Seven commands with two kinds of failure make 14 direct calls of the handler; no server
    // takes part.
    for (int cmd : {109, 150, 151, 152, 153, 159, 160}) {
        for (int status : {PostInfo::ServerError, PostInfo::TransportError}) {
            PostInfo* info = PostInfo::create();
            info->cmdId = cmd;
            info->status = status;
            info->reply = reply;
            corps->onHttpPostBack(info);
        }
    }
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(corps->isLoaded());
    EXPECT_EQ(corps->getSlot(1)->general, nullptr);
    EXPECT_EQ(corps->getWarScore(), score);
    // The recorder is a local object and the model outlives it, so the pointer has to be removed
    // before the test returns.
    corps->listener = nullptr;
}

// The edits through the channel.
class CropModelEditTest : public ArmyNetFixture {
protected:
    CropModelList* corps = CropModelList::instance();
    Recorder recorder;

    void TearDown() override {
        // Cleared first because the base tear-down still steps frames, in which a pending reply
        // could be delivered to the recorder.
        corps->listener = nullptr;
        ArmyNetFixture::TearDown();
    }
    // Every block an edit's reply may carry, each with a mark to see whether it was applied.
    static std::string reply(const char* member, int ok) {
        // The marks are score 61, general 1 in slot 3, skill 2 at level 6 and general 1 at level
        // 44. They differ from the starting values 0, 0, 0 and 10, so an applied block can be told
        // from an ignored one.
        return std::string("{\"state\":1,\"") + member + "\":{\"is_ok\":" + std::to_string(ok) +
               "},\"Corps|upCorpsList\":{\"list\":[{\"id\":500,\"war_score\":61}]},"
               "\"Corps|upMembers\":{\"list\":[{\"pos\":3,\"g_id\":1,\"g_pos\":2}]},"
               "\"Skill|upSkillInfo\":{\"info\":[{\"s_id\":2,\"lv\":6,\"is_use\":1,\"g_id\":1}]},"
               "\"General|upGenerals\":{\"info\":[{\"g_id\":1,\"lv\":44}]}}";
    }
};

struct EditCase {
    const char* name;
    std::function<void(CropModelList*, CropModelListDelegate*)> send;
    const char* route;
    const char* member;
    std::vector<std::pair<std::string, std::string>> query;
    const char* callback;
    // These flags say which blocks a successful edit must apply. The reply carries all four every
    // time, so false means present but ignored.
    bool corpsBlock, membersBlock, skillBlock, generalsBlock;
};

TEST_F(CropModelEditTest, EachEditSendsItsQueryAppliesItsBlocksAndCallsBackOnlyOnSuccess) {
    // Adding and removing a general take no id and send the corps id, 500, while the other four
    // edits pass their own, 71. For example setSkill(d, 71, 1, 2, 3) must send id 71, g_id 1, s_id
    // 2 and pos 3. Removing a general ignores the members block, and changing the line applies
    // nothing else.
    const std::vector<EditCase> cases = {
        {"add",
         [](CropModelList* c, CropModelListDelegate* d) { c->addGeneral(d, 1, 3); },
         "corps/addGeneral",
         "corps|addgeneral",
         {{"id", "500"}, {"g_id", "1"}, {"pos", "3"}},
         "addGeneralBack",
         true,
         true,
         true,
         true},
        {"out",
         [](CropModelList* c, CropModelListDelegate* d) { c->outGeneral(d, 1); },
         "corps/outGeneral",
         "corps|outgeneral",
         {{"id", "500"}, {"g_id", "1"}},
         "outGeneralBack",
         true,
         false,
         true,
         true},
        {"soldier",
         [](CropModelList* c, CropModelListDelegate* d) { c->setSoldier(d, 71, 1, 4); },
         "corps/setSoldier",
         "corps|setsoldier",
         {{"id", "71"}, {"g_id", "1"}, {"s_id", "4"}},
         "setSoldierBack",
         true,
         true,
         false,
         false},
        {"line",
         [](CropModelList* c, CropModelListDelegate* d) { c->setGeneralPos(d, 71, 1, 2); },
         "corps/setGeneralPos",
         "corps|setgeneralpos",
         {{"id", "71"}, {"g_id", "1"}, {"g_pos", "2"}},
         "setGeneralPosBack",
         false,
         true,
         false,
         false},
        {"skill",
         [](CropModelList* c, CropModelListDelegate* d) { c->setSkill(d, 71, 1, 2, 3); },
         "corps/setSkill",
         "corps|setskill",
         {{"id", "71"}, {"g_id", "1"}, {"s_id", "2"}, {"pos", "3"}},
         "setSkillBack",
         true,
         true,
         true,
         false},
        {"unskill",
         [](CropModelList* c, CropModelListDelegate* d) { c->unsetSkill(d, 71, 1, 2); },
         "corps/unsetSkill",
         "corps|unsetskill",
         {{"id", "71"}, {"g_id", "1"}, {"pos", "2"}},
         "unsetSkillBack",
         true,
         true,
         true,
         false},
    };
    GeneralListModel* generals = GeneralListModel::instance();
    SkillModelList* skills = SkillModelList::instance();
    for (const EditCase& c : cases) {
        corps->clearData();
        roster("{\"is_new\":1,\"info\":[{\"g_id\":1,\"lv\":10}]}");
        // Clearing the formation calls for the corps to be set again: the first two edits send its
        // id, and the score starts at 0 so that 61 stands out.
        corps->upCorpsList(parsed("{\"Corps|upCorpsList\":{\"list\":[{\"id\":500,\"war_score\":0}]}}"));
        recorder.calls.clear();
        server.clearRequests();

        // A refusal and a reply without the member change nothing and call nobody.
        server.reply(c.route, json(reply(c.member, 0)));
        server.reply(c.route, json("{\"state\":1}"));
        server.reply(c.route, json(reply(c.member, 1)));
        for (int i = 0; i < 2; ++i) {
            c.send(corps, &recorder);
            ASSERT_TRUE(drain()) << c.name;
        }
        EXPECT_TRUE(recorder.calls.empty()) << c.name;
        EXPECT_EQ(corps->getWarScore(), 0) << c.name;
        EXPECT_EQ(corps->getSlot(3)->g_id, 0) << c.name;
        EXPECT_EQ(skills->getSkillModel(2)->lv, 0) << c.name;
        EXPECT_EQ(generals->getGeneralModel(1)->lv, 10) << c.name;

        c.send(corps, &recorder);
        ASSERT_TRUE(drain()) << c.name;
        // The requests were cleared at the start of the round, so the count is 3 for every edit
        // and index 2 is the accepted one.
        ASSERT_EQ(server.requestCount(), 3u) << c.name;
        const devserver::GameRequest request = server.requests()[2];
        EXPECT_EQ(request.route, c.route);
        // Just the listed pairs are compared; an additional pair in the body would go unnoticed.
        for (const auto& [key, value] : c.query)
            EXPECT_EQ(field(request, key), value) << c.name << " " << key;
        EXPECT_EQ(recorder.calls, std::vector<std::string>{c.callback}) << c.name;
        // Comparing two booleans tests both directions: a block that should apply must leave its
        // mark, and one that should not must leave none.
        EXPECT_EQ(corps->getWarScore() == 61, c.corpsBlock) << c.name;
        EXPECT_EQ(corps->getSlot(3)->g_id == 1, c.membersBlock) << c.name;
        EXPECT_EQ(skills->getSkillModel(2)->lv == 6, c.skillBlock) << c.name;
        EXPECT_EQ(generals->getGeneralModel(1)->lv == 44, c.generalsBlock) << c.name;
        // The listener stays pending after its answer.
        EXPECT_EQ(corps->listener, &recorder) << c.name;
    }
}

TEST_F(CropModelEditTest, MembersFetchLoadsOnceAndALoadedModelAnswersAtOnce) {
    corps->setCorpsId(500);
    // The first reply succeeds but has no members block, so the model stays unloaded and calls
    // nobody; the second completes the load.
    server.reply("corps/getMembers", json("{\"state\":1}"));
    server.reply("corps/getMembers",
                 json("{\"state\":1,\"Corps|upMembers\":{\"list\":[{\"pos\":2,\"g_id\":3}]}}"));
    corps->getSevData(&recorder);
    ASSERT_TRUE(drain());
    EXPECT_FALSE(corps->isLoaded());
    EXPECT_TRUE(recorder.calls.empty());
    std::vector<std::string> routes;
    for (const devserver::GameRequest& r : server.requests())
        routes.push_back(r.route);
    // The skills, soldiers and roster are asked for first; the soldiers' reply brings their science.
    EXPECT_EQ(routes, (std::vector<std::string>{"skill/getSkillInfo", "soldier/getSoldierInfo",
                                                "general/getGenerals", "corps/getMembers"}));
    EXPECT_EQ(field(server.requests()[3], "c_id"), "500");

    // The fetch is repeated without a delegate, so the callback below shows that the recorder from
    // the first call is still registered.
    corps->sendGetSevData();
    ASSERT_TRUE(drain());
    EXPECT_TRUE(corps->isLoaded());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"onCropGetDataBack"});
    EXPECT_EQ(corps->getSlot(2)->g_id, 3);

    const std::size_t sent = server.requestCount();
    Recorder other;
    corps->getSevData(&other);
    // Checked before any frame is stepped: a loaded model calls back from within getSevData().
    EXPECT_EQ(other.calls, std::vector<std::string>{"onCropGetDataBack"});
    ASSERT_TRUE(drain());
    // Other requests may still go out after the second call, so the loop rules out a repeated
    // members fetch instead of demanding an unchanged count.
    for (std::size_t i = sent; i < server.requestCount(); ++i)
        EXPECT_NE(server.requests()[i].route, "corps/getMembers");
    // The local recorder ends with this function, before TearDown runs, so the model must not be
    // left holding it.
    corps->listener = nullptr;
}

} // namespace
} // namespace Korvane
