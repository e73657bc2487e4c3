// The battle report model's reply side: which reply reaches which callback, what each battle kind
// decodes, and the side effects on the player state. Replies are handed to the model as the channel
// would hand them over.
#include "model/KvReportInfo.h"
#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/net/PostInfo.h"
#include "model/CropModelList.h"
#include "model/GeneralListModel.h"
#include "model/ShipModelList.h"
#include "model/UserData.h"
#include "model/UserDataDelegate.h"
#include "support/TempFolder.h"
#include "ui/KvDialog.h"

#include "ModelTestEnv.h"
#include "ReportCallbackLog.h"
#include "ReportSample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Korvane {
namespace {

// Counts the notices it gets from UserData. It is registered there by address, so it has to be
// taken off again before it goes out of scope.
class PrestigeObserver : public UserDataDelegate {
public:
    int notices = 0;
    void onUserDataSel() override { ++notices; }
};

// The model is one static object shared by all tests of the program, so each test starts by
// clearing it and ends by detaching the delegate. What a test does to other shared models, such as
// the player's or the ships', is not undone here; the test puts that back itself.
class KvReportInfoTest : public ::testing::Test {
protected:
    KvReportInfo& model = KvReportInfo::s_ReportInfo;
    // Keeps the names of the callbacks in the order they came. It lives only as long as one test,
    // while the model lives on.
    ReportCallbackLog delegate;

    void SetUp() override {
        ModelTestEnv::ensure();
        model.clear();
        model.setDelegate(&delegate);
    }
    void TearDown() override {
        // The delegate dies with the fixture right after this, so the model must not keep its
        // address into the next test.
        model.setDelegate(nullptr);
        eng::AutoreleasePool::instance().drain();
    }

    // Builds the finished request by hand and passes it straight to the model. Decoding and
    // callbacks have run by the time it returns, so a test can check the results on the next line.
    // The command id and the member name inside the reply are chosen separately, which lets a test
    // pair them wrongly on purpose.
    void deliver(int cmdId, const std::string& reply, int status = PostInfo::Success) {
        PostInfo* info = PostInfo::create();
        info->cmdId = cmdId;
        info->status = status;
        info->reply = reply;
        model.onHttpPostBack(info);
    }
};

// One command id, the reply member its report sits under, and the name the callback log is
// expected to record for it.
struct DispatchCase {
    int cmdId;
    const char* member;
    const char* callback;
};

// A new battle command needs a row here, or nothing checks that its id, member and callback belong
// together.
const DispatchCase kDispatch[] = {
    {104, "war|campaign", "campaignBack"},
    {177, "war|commonraid", "commonRaidBack"},
    {188, "ship|robbery", "robberyBack"},
    {189, "ship|robberynpc", "robberyNpcBack"},
    {122, "country|dowar", "countryWarBack"},
    {172, "best_user|getwarreport", "BestUserWarBack"},
    {120, "country|dogetreport", "countryReportBack"},
    {229, "barbarians|invade", "invadeWarBack"},
    {236, "sports|dosports", "sportsWarBack"},
    {234, "sports|dogetsportsreport", "sportsReportBack"},
    {246, "relation|dofriendpk", "friendPKBack"},
    {273, "best_union|getwarreport", "getWarReportBack"},
    {301, "team_pve|startwar", "startWarBack"},
    {291, "team_pve|getteamreport", "getTeamReportBack"},
};

TEST_F(KvReportInfoTest, EachCommandsMemberReachesItsCallback) {
    for (const DispatchCase& c : kDispatch) {
        delegate.calls.clear();
        // Without this the armies of the previous row would still be there, and the count below
        // could pass on them.
        model.clear();
        // The report carries atk_city 1 for every row because command 122 takes over the armies
        // only when the city was attacked; with 0 its row would find none.
        deliver(c.cmdId, ReportSample::reply(c.member, ReportSample::report(1, 2, 1, 1, "\"atk_city\":1")));
        ASSERT_EQ(delegate.calls.size(), 1u) << c.cmdId;
        EXPECT_EQ(delegate.calls[0], c.callback) << c.cmdId;
        // A sweep carries no armies; every other kind does.
        EXPECT_EQ(model.getAtkArmies().size(), c.cmdId == 177 ? 0u : 1u) << c.cmdId;
    }
}

TEST_F(KvReportInfoTest, MissingMemberFailureAndOtherCommandsCallNobody) {
    // The dialog list is shared, and earlier tests may have left entries in it, so only the growth
    // is compared.
    const std::size_t dialogs = KvDialog::s_allDialogs.size();
    // A successful reply without the expected member opens one dialog and calls nobody.
    deliver(104, "{\"state\":1,\"war|other\":{}}");
    EXPECT_EQ(KvDialog::s_allDialogs.size(), dialogs + 1);
    // Here the right member holds a complete report, so the status alone must keep it from being
    // decoded. The same goes for the transport error after it.
    deliver(104, ReportSample::reply("war|campaign", ReportSample::report(1, 1, 1, 1)),
            PostInfo::ServerError);
    deliver(104, ReportSample::reply("war|campaign", ReportSample::report(1, 1, 1, 1)),
            PostInfo::TransportError);
    // The report and the status are good, but 56 is not a battle command, so the model has to
    // leave the reply alone.
    deliver(56, ReportSample::reply("war|campaign", ReportSample::report(1, 1, 1, 1)));
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_TRUE(model.getAtkArmies().empty());
}

TEST_F(KvReportInfoTest, CampaignReportDecodesArmiesRoundsAndResults) {
    // Each reward is a triple of type, id and number: [3,7,2] must come back as type 3, id 7, num
    // 2. The ids and amounts differ between entries, so a mixed-up order or index shows.
    std::string extra = "\"score\":90,\"star\":3,\"reward\":[[1,5001,100],[3,7,2]],"
                        "\"add_exp\":[{\"g_id\":101,\"exp\":40},{\"g_id\":102,\"exp\":41}],"
                        "\"result_army\":{\"atk\":[{\"id\":1,\"g_id\":101,\"g_dead\":0,\"g_hp\":50,"
                        "\"kill\":30,\"lose\":2,\"num\":8}]}";
    deliver(104, ReportSample::reply("war|campaign", ReportSample::report(2, 10, 3, 4, extra)));
    ASSERT_EQ(delegate.calls.size(), 1u);
    EXPECT_TRUE(model.isLoaded());
    // Names pass through the Java side's text conversion.
    EXPECT_EQ(model.getAtkName(), KvRCHelper::utf8ToChinaString("Attacker"));
    EXPECT_EQ(model.getDfdName(), KvRCHelper::utf8ToChinaString("Defender"));
    EXPECT_EQ(model.getBgId(), 3);
    EXPECT_EQ(model.getResult(), 1);
    ASSERT_EQ(model.getAtkArmies().size(), 2u);
    ASSERT_EQ(model.getDfdArmies().size(), 2u);
    EXPECT_EQ(model.getDfdArmies()[1].name, "dfd1");
    EXPECT_EQ(model.getAtkArmies()[1].generalId(), 102);
    // The sample was asked for 2 armies a side with 10 soldiers each and for 3 rounds, which is
    // where the counts here come from.
    EXPECT_EQ(model.getAtkArmies()[0].soldiers.size(), 10u);
    ASSERT_EQ(model.getRounds().size(), 3u);
    EXPECT_EQ(model.getRounds()[2].skills[0].a, 3);
    EXPECT_EQ(model.getRounds()[0].actions.size(), 5u);
    EXPECT_EQ(model.getRounds()[0].mana[1].name, "dfd");
    EXPECT_EQ(model.getScore(), 90);
    EXPECT_EQ(model.getStars(), 3);
    ASSERT_EQ(model.getRewards().size(), 2u);
    EXPECT_EQ(model.getRewards()[1].type, 3);
    EXPECT_EQ(model.getRewards()[1].id, 7);
    EXPECT_EQ(model.getRewards()[1].num, 2);
    ASSERT_EQ(model.getExperience().size(), 2u);
    EXPECT_EQ(model.getExperience()[1].exp, 41);
    ASSERT_EQ(model.getResultArmies().size(), 1u);
    EXPECT_EQ(model.getResultArmies()[0].kill, 30);
    EXPECT_EQ(model.getResultArmies()[0].num, 8);

    // The vector starts with five entries and must end with two: the copy replaces what the target
    // held and does not append to it.
    std::vector<KvArmyInfo> copy(5);
    model.copyAtkArmy(copy);
    EXPECT_EQ(copy.size(), 2u);
    std::vector<KvRoundInfo> rounds;
    model.copyRounds(rounds);
    EXPECT_EQ(rounds.size(), 3u);
}

// Everything a round holds, for comparing two reads of it.
std::string describe(const KvRoundInfo& round) {
    // Builds one line of text, so that two rounds can be compared with a single check and a
    // mismatch prints both in full.
    std::string text;
    // The blank after each number keeps neighbours apart: 1 followed by 23 would otherwise read
    // the same as 12 followed by 3.
    auto add = [&text](long long n) { text += std::to_string(n) + ' '; };
    for (const KvRoundSkill& cast : round.skills) {
        add(cast.a);
        for (const KvActionSkill& skill : cast.skills) {
            add(skill.skillId), add(skill.first), add(skill.second);
            for (const KvEffectSkill& effect : skill.effects)
                text += effect.name + ' ', add(effect.kind), add(effect.numbers[0]), add(effect.numbers[2]);
        }
    }
    // The marks between casts, actions and mana keep the parts distinct, so a value that slipped
    // from one part into the next changes the text.
    text += "| ";
    for (const KvRoundAction& action : round.actions) {
        add(action.actor);
        for (const KvEffectBuff& buff : action.buffs)
            add(buff.id), add(buff.value);
        for (const KvMovePos& move : action.moves)
            add(move.first), add(move.second);
        for (const KvActionAttack& hit : action.attack)
            add(hit.first), add(hit.numbers[0]), add(hit.numbers[2]), add(hit.bytes[1]);
        // The skills of an action go in by number only; their contents are not spelled out.
        add(static_cast<long long>(action.skills.size()));
        text += "; ";
    }
    for (const KvRoundMpData& mana : round.mana)
        text += mana.name + ' ', add(mana.value);
    return text;
}

// The rounds of a report are read into the room of the report before: a smaller report after a
// larger one reads exactly as each of its rounds read alone, with nothing left of the earlier one.
TEST_F(KvReportInfoTest, ReportAfterALargerOneReadsAsIfAlone) {
    // Fills the model with five rounds that have more actions than the ones that follow, so there
    // is plenty to be left over if a round were reused without being emptied.
    deliver(104, ReportSample::reply("war|campaign", ReportSample::report(2, 4, 5, 6)));
    ASSERT_EQ(model.getRounds().size(), 5u);

    // The inner array holds the casts of the round and the strings after it are its actions. The
    // first action carries a skill and no buffs, unlike the sample rounds, so both shapes get read
    // into used room.
    const std::string casts =
        R"([["a|1:d|2*3&101&x^1^2^3^4"],"a|5:d|2*3&101&y^1^2^3^4","a|99:b|atk&50,dfd&60"])";
    const std::string plain = ReportSample::round(2, 1);
    // Three entries are sent but two rounds are expected: the entry holding just "short" is
    // dropped, and the plain round moves up to index 1.
    const std::string report = "{\"atk_name\":\"A\",\"dfd_name\":\"D\",\"bg_id\":1,\"atk_army\":" +
                               ReportSample::armies("atk", 1, 2) +
                               ",\"dfd_army\":" + ReportSample::armies("dfd", 1, 2) + ",\"report\":[" +
                               casts + ",[\"short\"]," + plain + "],\"result\":{\"atk\":0}}";
    deliver(104, ReportSample::reply("war|campaign", report));
    ASSERT_EQ(model.getRounds().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        KvRoundInfo alone;
        ASSERT_TRUE(alone.read((i == 0 ? casts : plain).c_str()));
        EXPECT_EQ(describe(model.getRounds()[i]), describe(alone)) << i;
    }
    // This action was sent with a skill and without buffs, so a buff found here could only come
    // from the earlier, larger report.
    EXPECT_FALSE(model.getRounds()[0].actions[0].skills.empty());
    EXPECT_TRUE(model.getRounds()[0].actions[0].buffs.empty());

    // Read again into a round that already holds one, a round adds to what it has.
    KvRoundInfo twice;
    // Reading appends: two actions from each text make four, and one cast from each makes two.
    // Code that reuses a round therefore has to empty it before reading.
    ASSERT_TRUE(twice.read(plain.c_str()));
    ASSERT_TRUE(twice.read(casts.c_str()));
    EXPECT_EQ(twice.actions.size(), 2u + 2u);
    EXPECT_EQ(twice.skills.size(), 2u);
    EXPECT_EQ(twice.mana.size(), 4u);
}

TEST_F(KvReportInfoTest, AttributesAreReadAndAbsentOnesReadZero) {
    // Pairs a reply key with the getter that must return its value, so one loop can check them all
    // through member pointers.
    struct Attribute {
        const char* key;
        int (KvReportInfo::*get)() const;
    };
    const Attribute attributes[] = {
        {"score", &KvReportInfo::getScore},         {"star", &KvReportInfo::getStars},
        {"is_over", &KvReportInfo::getOverFlag},    {"status", &KvReportInfo::getStatus},
        {"war_num", &KvReportInfo::getWarNum},      {"rob_time", &KvReportInfo::getRobTime},
        {"dfd_use_hp", &KvReportInfo::getDfdUseHp}, {"feats", &KvReportInfo::getFeats},
        {"medal", &KvReportInfo::getMedal},         {"get_city", &KvReportInfo::getCity},
        {"is_reward", &KvReportInfo::getIsReward},  {"atk_city", &KvReportInfo::getAtkCity},
        {"atkResult", &KvReportInfo::getAtkResult}, {"move_city_hp", &KvReportInfo::getMoveCityHp},
    };
    std::string all;
    int value = 11;
    // Every key gets its own number, counting up from 11: score is 11, star 12, and so on to
    // move_city_hp with 24. A getter that reads a neighbour's key is therefore caught. The order
    // of the table must stay the same for both loops.
    for (const Attribute& a : attributes)
        all += std::string(all.empty() ? "" : ",") + "\"" + a.key + "\":" + std::to_string(value++);
    deliver(172, ReportSample::reply("best_user|getwarreport", ReportSample::report(1, 1, 1, 1, all)));
    value = 11;
    for (const Attribute& a : attributes)
        EXPECT_EQ((model.*a.get)(), value++) << a.key;

    // The model is not cleared in between, so the zeros prove that an absent attribute is reset
    // and does not keep its value from the reply before.
    deliver(172, ReportSample::reply("best_user|getwarreport", ReportSample::report(1, 1, 1, 1)));
    for (const Attribute& a : attributes)
        EXPECT_EQ((model.*a.get)(), 0) << a.key;
}

TEST_F(KvReportInfoTest, PlayerValuesChangeOnlyWhenTheReportNamesThem) {
    UserData* user = UserData::instance();
    PrestigeObserver observer;
    user->setDataDelegate(&observer, UserData::PRESTIGE);
    user->setPrestige(100);
    user->setAction(77);
    // Setting the starting prestige may already have told the observer; from here on only notices
    // caused by replies count.
    observer.notices = 0;

    // The gain is added to what the player has, 100 + 30 = 130, with a single notice. The action
    // is not named in this report and stays at 77.
    deliver(236,
            ReportSample::reply("sports|dosports", ReportSample::report(1, 1, 1, 1, "\"get_prestige\":30")));
    EXPECT_EQ(user->getPrestige(), 130);
    EXPECT_EQ(model.getPrestigeGained(), 30);
    EXPECT_EQ(observer.notices, 1);
    EXPECT_EQ(user->getAction(), 77);

    // The action is replaced, not added to. With no prestige in the report, the total stays at 130
    // and the observer hears nothing more.
    deliver(236, ReportSample::reply("sports|dosports", ReportSample::report(1, 1, 1, 1, "\"action\":12")));
    EXPECT_EQ(user->getAction(), 12);
    EXPECT_EQ(user->getPrestige(), 130);
    EXPECT_EQ(observer.notices, 1);
    // The observer is a local, so it must be taken off before the test returns. The checks above
    // are all EXPECT for that reason to hold: a failing ASSERT would return early and skip this
    // line.
    user->destroy(&observer);
}

// Prestige near the top of the int range and a huge gain: the sum holds at the top instead of
// wrapping negative.
TEST_F(KvReportInfoTest, APrestigeGainPastTheTopOfTheRangeHoldsAtTheTop) {
    UserData* user = UserData::instance();
    user->setPrestige(2147483000);
    // The true sum is 4294966000, which would wrap to -1296 in 32 bits; it has to stop at
    // 2147483647.
    deliver(236, ReportSample::reply("sports|dosports",
                                     ReportSample::report(1, 1, 1, 1, "\"get_prestige\":2147483000")));
    EXPECT_EQ(user->getPrestige(), 2147483647);
    // The player data outlives the test, so the huge value is taken back.
    user->setPrestige(0);
}

TEST_F(KvReportInfoTest, SweepGivesOneRewardListPerBattle) {
    // The rewards are keyed by battle number and the count comes from war_num. Battle 2 has no
    // key, yet it must get an empty list, so that the list at index i always belongs to battle i +
    // 1.
    deliver(177,
            ReportSample::reply("war|commonraid",
                                "{\"war_num\":3,\"reward\":{\"1\":[[1,5001,10]],\"3\":[[1,5001,30],[3,8,1]]},"
                                "\"add_exp\":[{\"g_id\":5,\"exp\":9}]}"));
    ASSERT_EQ(model.getRewardLists().size(), 3u);
    EXPECT_EQ(model.getRewardLists()[0].battle, 1);
    EXPECT_EQ(model.getRewardLists()[0].rewards.size(), 1u);
    EXPECT_EQ(model.getRewardLists()[1].battle, 2);
    EXPECT_TRUE(model.getRewardLists()[1].rewards.empty());
    ASSERT_EQ(model.getRewardLists()[2].rewards.size(), 2u);
    EXPECT_EQ(model.getRewardLists()[2].rewards[0].num, 30);
    EXPECT_EQ(model.getExperience().size(), 1u);
    // The rewards of a sweep go into the lists per battle only, not into the plain reward list
    // that the other kinds fill.
    EXPECT_TRUE(model.getRewards().empty());

    // Not an object: no lists. A forged battle count is cut.
    deliver(177, ReportSample::reply("war|commonraid", "{\"war_num\":3,\"reward\":\"0\"}"));
    EXPECT_TRUE(model.getRewardLists().empty());
    // The number of lists follows war_num and not the keys present, so one key with a count of
    // 2147483647 would ask for that many lists; kMaxSweepBattles is the limit.
    deliver(177,
            ReportSample::reply("war|commonraid", "{\"war_num\":2147483647,\"reward\":{\"1\":[[1,1,1]]}}"));
    EXPECT_EQ(model.getRewardLists().size(), static_cast<std::size_t>(KvReportInfo::kMaxSweepBattles));
}

TEST_F(KvReportInfoTest, RewardTextZeroGivesNoneAndEmptyEntriesAddNothing) {
    deliver(189,
            ReportSample::reply("ship|robberynpc", ReportSample::report(1, 1, 1, 1, "\"reward\":\"0\"")));
    EXPECT_TRUE(model.getRewards().empty());
    // Three entries give two rewards: the empty one is left out, while [2,9] is kept with its
    // missing number read as 0.
    deliver(189, ReportSample::reply("ship|robberynpc",
                                     ReportSample::report(1, 1, 1, 1, "\"reward\":[[1,5001,5],[],[2,9]]")));
    ASSERT_EQ(model.getRewards().size(), 2u);
    EXPECT_EQ(model.getRewards()[0].num, 5);
    EXPECT_EQ(model.getRewards()[1].type, 2);
    EXPECT_EQ(model.getRewards()[1].num, 0);
}

TEST_F(KvReportInfoTest, CountryWarWithoutCityAttackKeepsThePreviousBattle) {
    deliver(122, ReportSample::reply("country|dowar", ReportSample::report(3, 2, 4, 1, "\"atk_city\":1")));
    ASSERT_EQ(model.getAtkArmies().size(), 3u);
    // This second report differs in size, 1 army and 1 round against 3 and 4, so the counts show
    // which battle is held. With atk_city 0 the old battle stays, but feats is still read and the
    // callback still comes.
    deliver(122, ReportSample::reply("country|dowar",
                                     ReportSample::report(1, 2, 1, 1, "\"atk_city\":0,\"feats\":5")));
    EXPECT_EQ(model.getAtkArmies().size(), 3u);
    EXPECT_EQ(model.getRounds().size(), 4u);
    EXPECT_EQ(model.getFeats(), 5);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"countryWarBack", "countryWarBack"}));
}

TEST_F(KvReportInfoTest, MemberThatIsNotAnObjectKeepsTheReportAndStillCallsBack) {
    deliver(246, ReportSample::reply("relation|dofriendpk", ReportSample::report(2, 2, 2, 1)));
    // A number, a text, an array and a text that merely looks like an object. Each leaves the
    // earlier report in place and still calls back, which with the first reply makes five calls.
    for (const char* value : {"0", "\"text\"", "[1,2]", "\"{atk_army:[1,2]\""}) {
        deliver(246, std::string("{\"state\":1,\"relation|dofriendpk\":") + value + "}");
    }
    EXPECT_EQ(model.getAtkArmies().size(), 2u);
    EXPECT_EQ(model.getRounds().size(), 2u);
    EXPECT_EQ(delegate.calls.size(), 5u);
}

TEST_F(KvReportInfoTest, TeamReportBlockOfAnotherReplyDecodesWithoutCallback) {
    std::string reply =
        ReportSample::reply("Team_Pve|getTeamReport", ReportSample::report(2, 3, 2, 2, "\"score\":4"));
    eng::Dictionary* parsed = KvJsonParser::readJsonObject(reply.c_str());
    // Takes the parsed root of the reply, not the report itself, and finds the block in it by
    // name. The target id is passed in by the caller because it is stored apart from the report.
    model.setTeamReport(42, parsed);
    EXPECT_EQ(model.getTargetId(), 42);
    EXPECT_EQ(model.getAtkArmies().size(), 2u);
    EXPECT_EQ(model.getRounds().size(), 2u);
    EXPECT_EQ(model.getScore(), 4);
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(KvReportInfoTest, ReplyBlocksReachTheGeneralsAndLegionModels) {
    GeneralListModel* generals = GeneralListModel::instance();
    CropModelList* corps = CropModelList::instance();
    corps->clearData();
    // Report members are raw JSON; the update blocks sit beside the report in the same root.
    std::string reply = ReportSample::reply("war|campaign", ReportSample::report(1, 1, 1, 1));
    // Drops the closing brace of the root so that more members can be added; the last brace of the
    // text below closes it again.
    reply.pop_back();
    reply += ",\"General|upGenerals\":{\"is_new\":1,\"info\":[{\"g_id\":2,\"lv\":7}]},"
             "\"Corps|upMembers\":{\"list\":[{\"id\":9,\"pos\":2,\"g_id\":2,\"s_id\":4,\"g_pos\":2},"
             "{\"pos\":7,\"g_id\":1}]},"
             "\"Corps|upCorpsList\":{\"list\":[{\"id\":31,\"war_score\":640}]}}";
    deliver(104, reply);
    ASSERT_EQ(delegate.calls.size(), 1u);
    GeneralModel* general = generals->getGeneralModel(2);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->lv, 7);
    EXPECT_EQ(corps->getCorpsId(), 31);
    EXPECT_EQ(corps->getWarScore(), 640);
    CropModel* slot = corps->getSlot(2);
    EXPECT_EQ(slot->id, 9);
    EXPECT_EQ(slot->s_id, 4);
    EXPECT_EQ(slot->g_pos, 2);
    // The slot points at the very object the generals model holds, not at a copy, so an update to
    // the general is seen through both.
    EXPECT_EQ(slot->general, general);
    // The general records the slot that holds it.
    EXPECT_EQ(general->c_id, 2);
    // A position outside the three slots is skipped.
    EXPECT_EQ(corps->getSlot(1)->g_id, 0);
    EXPECT_EQ(corps->getSlot(3)->g_id, 0);
    // Clearing the legion also empties the generals, and the slot must let go of its pointer at
    // the same time. The local general pointer must not be used after this line.
    corps->clearData();
    EXPECT_EQ(generals->getGeneralModel(2), nullptr);
    EXPECT_EQ(corps->getSlot(2)->general, nullptr);
}

TEST_F(KvReportInfoTest, RobberyReportSetsTheShipsRobberyTime) {
    ShipModelList* ships = ShipModelList::instance();
    // The ships model is shared, so a known start value is needed to see that the time came from
    // this reply.
    ships->setRobTime(0);
    deliver(188,
            ReportSample::reply("ship|robbery", ReportSample::report(1, 1, 1, 1, "\"rob_time\":1700000123")));
    EXPECT_EQ(ships->getRobTime(), 1700000123);
    // The NPC robbery does not carry it over.
    deliver(189, ReportSample::reply("ship|robberynpc", ReportSample::report(1, 1, 1, 1, "\"rob_time\":5")));
    EXPECT_EQ(ships->getRobTime(), 1700000123);
    ships->clearData();
}

TEST_F(KvReportInfoTest, LoadReadsASavedReportAndKeepsTheLastOneOnABadFile) {
    KvTest::TempFolder dir("kv_report_load");
    ASSERT_FALSE(dir.path().empty());
    const std::string good = dir / "good.json";
    const std::string bad = dir / "bad.json";
    // The saved form names its members in camel case and keeps the names as they are.
    std::string saved =
        "{\"atkName\":\"Left\",\"dfdName\":\"Right\",\"atkArmy\":" + ReportSample::armies("atk", 2, 3) +
        ",\"dfdArmy\":" + ReportSample::armies("dfd", 1, 3) + ",\"report\":[" + ReportSample::round(1, 2) +
        "," + ReportSample::round(2, 1) + "]}";
    // The unnamed stream is closed at the end of the statement, so the text is on disk before load
    // opens the file.
    std::ofstream(good) << saved;
    std::ofstream(bad) << "[1,2";
    ASSERT_TRUE(model.load(good));
    EXPECT_TRUE(model.isLoaded());
    EXPECT_EQ(model.getAtkName(), "Left");
    EXPECT_EQ(model.getDfdName(), "Right");
    EXPECT_EQ(model.getAtkArmies().size(), 2u);
    EXPECT_EQ(model.getDfdArmies().size(), 1u);
    EXPECT_EQ(model.getRounds().size(), 2u);
    // A cut-off file and a missing one both return false and leave the names and armies of the
    // last good load untouched.
    EXPECT_FALSE(model.load(bad));
    EXPECT_FALSE(model.load(dir / "missing.json"));
    EXPECT_EQ(model.getAtkName(), "Left");
    EXPECT_EQ(model.getAtkArmies().size(), 2u);
}

} // namespace
} // namespace Korvane
