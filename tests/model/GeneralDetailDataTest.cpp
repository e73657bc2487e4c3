// The general and troop detail records and their two request models: decoding into both sets,
// the middle attack, the aptitude grades by bound id, and the replies with and without their member.
#include "model/GeneralDataModel.h"
#include "model/TroopsDataModel.h"

#include "frame/KvJsonParser.h"
#include "frame/net/PostInfo.h"
#include "ui/KvDialog.h"

#include "ArmyNetFixture.h"

#include <string>

namespace Korvane {
namespace {

// Covers the decoding of general and troop details, first on bare records and then through the two
// request models. In the request test a queued server reply travels through the model into a
// record, and the recorder counts the successful reports. The recorder adds the bool itself, so a
// report of false leaves the count as it was. Both models are singletons that keep a raw pointer
// to the recorder, which is why the fixture clears it.
struct DetailRecorder : PostGeneralDataDelegate, PostTroopsDataDelegate {
    int generals = 0;
    int troops = 0;
    void PostGeneralData(bool ok) override { generals += ok; }
    void PostTroopsData(bool ok) override { troops += ok; }
};

// The middle is rounded down: 101 and 120 give 221 / 2 = 110. A missing or non-numeric bound
// counts as 0, so 101 alone gives 50. In the last row the sum of the bounds does not fit a 32-bit
// int, yet the middle has to come out as 2147483647.
TEST(GeneralDetailDataTest, TroopAttackIsTheMiddleOfItsRange) {
    const struct {
        const char* object;
        int attack;
    } cases[] = {
        {R"({"min_attack":101,"max_attack":120})", 110},
        {R"({"min_attack":101})", 50},
        {R"({"max_attack":"x"})", 0},
        {R"({"min_attack":2147483647,"max_attack":2147483647})", 2147483647},
    };
    for (const auto& c : cases) {
        // A new record for each row, so a bound missing from one object cannot be filled by the
        // row before it.
        TroopsAllData data;
        data.decode(KvJsonParser::readJsonObject(c.object));
        EXPECT_EQ(data.second.attack, c.attack) << c.object;
    }
    TroopsAllData full;
    full.decode(KvJsonParser::readJsonObject(R"({"g_id":3,"life":900,"crit":7,"crit_hurt":150})"));
    EXPECT_EQ(full.g_id, 3);
    EXPECT_EQ(full.first.life, 900);
    EXPECT_EQ(full.second.life, 900);
    EXPECT_EQ(full.second.crit_hurt, 150);
    EXPECT_EQ(full.first.crit, 7);
    eng::AutoreleasePool::instance().drain();
}

// One flat object fills both sets with the same values. A key it lacks, such as skill_dfd, reads
// as 0 in both.
TEST(GeneralDetailDataTest, GeneralSheetFillsBothSets) {
    GeneralAllData data;
    data.decode(
        KvJsonParser::readJsonObject(R"({"g_id":2,"command":90,"life":1200,"attack":130,"move_speed":3})"));
    EXPECT_EQ(data.g_id, 2);
    EXPECT_EQ(data.first.command, 90);
    EXPECT_EQ(data.second.command, 90);
    EXPECT_EQ(data.second.life, 1200);
    EXPECT_EQ(data.first.attack, 130);
    EXPECT_EQ(data.second.move_speed, 3);
    EXPECT_EQ(data.first.skill_dfd, 0);
    EXPECT_EQ(data.second.skill_dfd, 0);
    eng::AutoreleasePool::instance().drain();
}

class GeneralDetailRequestTest : public ArmyNetFixture {
protected:
    DetailRecorder recorder;
    // The delegates are cleared before the recorder goes away with the fixture. The base class's
    // TearDown has to be called by name because this override replaces it.
    void TearDown() override {
        GeneralDataModel::instance()->delegate = nullptr;
        TroopsDataModel::instance()->delegate = nullptr;
        ArmyNetFixture::TearDown();
    }
};

TEST_F(GeneralDetailRequestTest, AnswersBecomeFreshRecordsAndMissingMembersCallNobody) {
    GeneralDataModel* general = GeneralDataModel::instance();
    TroopsDataModel* troop = TroopsDataModel::instance();
    general->delegate = &recorder;
    troop->delegate = &recorder;
    // Grades need a record first.
    general->loadSql(1);

    const std::size_t dialogs = KvDialog::s_allDialogs.size();
    // Two replies are queued for each route and used in turn: the first round gets the one without
    // its member, the second round the full one.
    server.reply("General/getGeneralInfo", json("{\"state\":1}"));
    server.reply(
        "General/getGeneralInfo",
        json(R"({"state":1,"general|getgeneralinfo":{"info":{"g_id":1,"command":91,"skill_atk":30}}})"));
    server.reply("Soldier/getSolWarInfo", json("{\"state\":1}"));
    server.reply(
        "Soldier/getSolWarInfo",
        json(R"({"state":1,"soldier|getsolwarinfo":{"info":{"g_id":1,"min_attack":40,"max_attack":61}}})"));
    general->onPostGeneralModel(1);
    troop->onPostGeneralModel(1, 4, 1);
    ASSERT_TRUE(drain());
    EXPECT_EQ(KvDialog::s_allDialogs.size(), dialogs + 2);
    EXPECT_EQ(recorder.generals + recorder.troops, 0);
    GeneralAllData* before = general->getData();

    general->onPostGeneralModel(1);
    troop->onPostGeneralModel(1, 4, 1);
    ASSERT_TRUE(drain());
    EXPECT_EQ(recorder.generals, 1);
    EXPECT_EQ(recorder.troops, 1);
    ASSERT_NE(general->getData(), nullptr);
    EXPECT_NE(general->getData(), before);
    EXPECT_EQ(general->getData()->second.command, 91);
    // (40 + 61) / 2 is 50.5, cut to 50.
    EXPECT_EQ(troop->getData()->second.attack, 50);

    general->loadSql(1);
    EXPECT_EQ(general->getData()->c_u_q, 1);
    EXPECT_EQ(general->getData()->t_u_q, 0);
    EXPECT_EQ(general->getData()->s_u_q, 2);
    // The grade is still 2 after asking for id 99, so this id must not overwrite what id 1 loaded.
    general->loadSql(99);
    EXPECT_EQ(general->getData()->s_u_q, 2);

    ASSERT_EQ(server.requestCount(), 4u);
    // Requests alternate between general and troop, so index 3 is the troop request of the second
    // round. Its arguments were 1, 4, 1, and the 4 shows that s_id takes the middle one.
    const devserver::GameRequest troopRequest = server.requests()[3];
    EXPECT_EQ(field(troopRequest, "g_id"), "1");
    EXPECT_EQ(field(troopRequest, "s_id"), "4");
    EXPECT_EQ(field(troopRequest, "type"), "1");
}

} // namespace
} // namespace Korvane
