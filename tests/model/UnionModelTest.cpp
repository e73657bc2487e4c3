// The union model: its four sheets (buff pairs, the id-first VIP items, empty rows), the own-union
// reply with and without a union and the window it asks for, the open flag's later union list, the
// effects and the log, and a failed or broken reply that opens nothing, against the stand-in.
#include "model/UnionModel.h"

#include "frame/KvJsonParser.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "ArmyNetFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Stands in for the windows the model opens and keeps their order in opened. The unions arrive in
// a vector passed by value, so they are destroyed when openUnionList returns; only their ids are
// copied out. listed is never emptied here, so a second list adds its ids after those of the
// first.
struct Windows : UnionWindowDelegate {
    std::vector<std::string> opened;
    std::vector<int> listed;
    void openUnionHome() override { opened.push_back("home"); }
    void openUnionList(std::vector<std::unique_ptr<Union>> unions) override {
        opened.push_back("list");
        for (const auto& one : unions)
            listed.push_back(one->id);
    }
};

// Keeps the codes as int rather than unsigned char, so that they compare with plain number lists
// and a failed check prints numbers instead of characters.
struct Listener : UnionDelegate {
    std::vector<int> codes;
    void onUnionSel(unsigned char code) override { codes.push_back(code); }
};

// The list of effects holds two edge cases between its braces: "junk" is no object, and 99 is an
// id without a sheet row. Level 3 also matters, since the buff lookups in the tests depend on it.
// Some numbers are sent as strings, such as state and log_time.
const char* kWithUnion =
    "{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":{\"id\":31,\"name\":\"Red Cliff\","
    "\"simple_name\":\"R\",\"desc\":\"Hold\",\"lv\":3,\"honor\":120,\"vip_lv\":1,\"vip_exp\":600,"
    "\"member_num\":2,\"member_max\":30,\"owner_uid\":7,\"owner_name\":\"Liang\",\"create_uid\":7,"
    "\"create_name\":\"Liang\",\"rank\":4,\"wealth\":900,\"country\":2},"
    "\"eft_info\":[{\"u_e_id\":1,\"value\":4},\"junk\",{\"u_e_id\":99,\"value\":1}],"
    "\"log_info\":[{\"content\":\"founded\",\"log_time\":\"1699990000\"},{\"content\":\"joined\",\"log_"
    "time\":\"5\"}]}}";

// Having no union is told by "union_info" being the number 0 instead of an object. The list holds
// a bare 7 between its two unions, which has to be passed over, and a "desc" that the list parser
// leaves alone.
const char* kWithoutUnion =
    "{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":0},"
    "\"Union|getUnionList\":{\"info\":[{\"id\":31,\"name\":\"Red Cliff\",\"simple_name\":\"R\",\"lv\":3,"
    "\"vip_lv\":1,\"member_num\":2,\"member_max\":30,\"owner_uid\":7,\"owner_name\":\"Liang\",\"country\":2,"
    "\"desc\":\"not read\"},7,{\"id\":32,\"name\":\"Green\"}]}}";

// The model is a singleton that outlives a test, while windows and listener belong to the fixture
// object. The model holds plain pointers to both, so they must be set before a request and taken
// back before the fixture is destroyed.
class UnionModelTest : public ArmyNetFixture {
protected:
    void SetUp() override {
        ArmyNetFixture::SetUp();
        model = UnionModel::instance();
        model->listener = &listener;
        UnionModel::windows().install(&windows);
    }
    // Takes both pointers back before the base fixture is torn down, so that nothing that runs
    // during or after it can reach the recorders of a finished test.
    void TearDown() override {
        model->listener = nullptr;
        UnionModel::windows().install(nullptr);
        ArmyNetFixture::TearDown();
    }
    // The reply has to be in place before the request goes out. A failed ASSERT_TRUE returns from
    // this helper only, so the calling test goes on with its own checks.
    void ask(bool open, devserver::GameReply reply) {
        server.reply("union/getSelfUnionInfo", std::move(reply));
        model->getSelfUnionInfo(open);
        ASSERT_TRUE(drain());
    }

    UnionModel* model = nullptr;
    Windows windows;
    Listener listener;
};

TEST_F(UnionModelTest, SheetsReadTheirRowsBuffPairsAndIdFirstItems) {
    EXPECT_EQ(UnionModel::UNION_MAX, 5);
    // "1:4|2:4|3:3|4:1|3:||a:b|5": the ragged groups are skipped.
    const UnionLvInfo five = model->getUnionLvInfo(5);
    // Of the eight groups, four are whole pairs. "3:" lacks its value, the empty group has
    // nothing, "a:b" holds no numbers and "5" has no colon.
    EXPECT_EQ(five.add_buff, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 3}, {4, 1}}));
    EXPECT_EQ(five.member_num, 40);
    EXPECT_TRUE(model->getUnionLvInfo(1).add_buff.empty());
    // A level without a row answers a blank record, not an error, so callers can tell it by lv
    // being 0.
    EXPECT_EQ(model->getUnionLvInfo(9).lv, 0);

    const UnionVipInfo three = model->getUnionVipInfo(3);
    ASSERT_EQ(three.get_info.size(), 1u);
    EXPECT_EQ(three.get_info[0].id, 5001);
    EXPECT_EQ(three.get_info[0].type, 1);
    EXPECT_EQ(three.get_info[0].num, 100);
    EXPECT_TRUE(model->getUnionVipInfo(0).get_info.empty());
    EXPECT_EQ(model->getUnionVipInfo(0).pic, "union_vip_0.png");
    EXPECT_EQ(model->getUnionVipInfo(8).lv, 0);

    EXPECT_EQ(model->getUnionEffectInfo(2).pic, "union_e_2.png");
    EXPECT_EQ(model->getUnionEffectInfo(9).id, 0);
    EXPECT_EQ(model->getUnionVipPropInfo(2).add_prestige, 30);
    EXPECT_EQ(model->getUnionVipPropInfo(9).need_gold, 0);
}

TEST_F(UnionModelTest, AMemberIsShownTheUnionHomeWithTheUnionEffectsAndLog) {
    ask(true, json(kWithUnion));
    const std::vector<devserver::GameRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].route, "union/getSelfUnionInfo");
    // The reply reaches two places: the player's own union id in UserData and the fields of the
    // model.
    EXPECT_EQ(UserData::instance()->getUnionId(), 31);
    EXPECT_EQ(model->id, 31);
    EXPECT_EQ(model->name, "Red Cliff");
    EXPECT_EQ(model->owner_uid, 7);
    EXPECT_EQ(model->create_name, "Liang");
    EXPECT_EQ(model->wealth, 900);
    EXPECT_EQ(model->country, 2);
    EXPECT_EQ(windows.opened, std::vector<std::string>{"home"});
    EXPECT_EQ(listener.codes, std::vector<int>{88});
    // An unknown effect id keeps an empty row with its value; a non-object entry is skipped.
    ASSERT_EQ(model->effects.size(), 2u);
    // The name comes from the effect sheet, because the reply gives only the id 1 and the value 4.
    EXPECT_EQ(model->effects[0].name, "军团攻击");
    EXPECT_EQ(model->effects[0].value, 4);
    EXPECT_EQ(model->effects[1].id, 0);
    EXPECT_EQ(model->effects[1].value, 1);
    ASSERT_EQ(model->logs.size(), 2u);
    EXPECT_EQ(model->logs[0].content, "founded");
    EXPECT_EQ(model->logs[1].log_time, "5");
    // Level 3 has buff 1 worth 2 and no buff 9.
    EXPECT_EQ(model->getUnionLvInfoValue(1), 2);
    EXPECT_EQ(model->getUnionLvInfoValue(9), 0);

    // Refreshing without opening tells the listener and opens nothing.
    ask(false, json(kWithUnion));
    // Still the single "home" of the first request, while the listener's codes grow to two.
    EXPECT_EQ(windows.opened, std::vector<std::string>{"home"});
    EXPECT_EQ(listener.codes, (std::vector<int>{88, 88}));
}

TEST_F(UnionModelTest, APlayerWithoutAUnionIsShownTheListAndTheOpenFlagStays) {
    // Starts from a set union id, so that the 0 read afterwards must come from the reply.
    UserData::instance()->setUnionId(31);
    ask(true, json(kWithoutUnion));
    EXPECT_EQ(UserData::instance()->getUnionId(), 0);
    EXPECT_EQ(windows.opened, std::vector<std::string>{"list"});
    EXPECT_EQ(windows.listed, (std::vector<int>{31, 32}));

    // While the flag is set, the list in any later reply of the model opens the window again.
    server.reply("union/getSelfUnionInfo",
                 json("{\"state\":\"1\",\"union|getunionlist\":{\"info\":[{\"id\":40}]}}"));
    // This reply has the list but no own-union block, and its key is all lower case, unlike the
    // first one. The list alone is enough to open the window.
    model->getSelfUnionInfo(true);
    ASSERT_TRUE(drain());
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"list", "list"}));
    EXPECT_EQ(windows.listed.back(), 40);
    // Two replies but one code: the first carried the own-union block, the second did not.
    EXPECT_EQ(listener.codes, std::vector<int>{88});
}

TEST_F(UnionModelTest, TheUnionListReadsItsFieldsOnly) {
    eng::Dictionary* reply = KvJsonParser::readJsonObject(kWithoutUnion);
    EXPECT_TRUE(UnionModel::isparserApply(reply));
    // Parsing is static and needs no request. The caller owns the unions it gets back, and the
    // bare 7 leaves no gap: ids 31 and 32 become entries 0 and 1.
    std::vector<std::unique_ptr<Union>> unions = UnionModel::parserUnionList(reply);
    ASSERT_EQ(unions.size(), 2u);
    EXPECT_EQ(unions[0]->simple_name, "R");
    EXPECT_EQ(unions[0]->member_max, 30);
    EXPECT_EQ(unions[0]->owner_name, "Liang");
    EXPECT_EQ(unions[0]->desc, "");
    EXPECT_EQ(unions[1]->name, "Green");
    eng::Dictionary* none = KvJsonParser::readJsonObject("{\"state\":\"1\"}");
    EXPECT_FALSE(UnionModel::isparserApply(none));
    EXPECT_TRUE(UnionModel::parserUnionList(none).empty());
}

TEST_F(UnionModelTest, FailedOrMemberlessRepliesOpenNothingAndTellNobody) {
    // Loads a whole union first, so that the id and the log checked at the end show that the later
    // replies left them alone.
    ask(true, json(kWithUnion));
    windows.opened.clear();
    listener.codes.clear();
    const std::size_t logLines = model->logs.size();
    ask(true, json("{\"state\":\"1\",\"other|member\":{}}"));
    // A refused request: the channel shows its failure box and hands nothing over.
    server.reply("union/getSelfUnionInfo", devserver::GameReply::stateError("report_msg_9"));
    model->getSelfUnionInfo(true);
    // Gathers the boxes on screen into a vector of its own. Pressing a button may change
    // s_allDialogs, so the loop below must not walk that list directly.
    auto boxes = [] {
        std::vector<KvDialog*> shown;
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->isShown() && d->getParent()) shown.push_back(d);
        return shown;
    };
    // Waits for the box rather than for the channel to empty; the drain follows once the box has
    // been answered.
    ASSERT_TRUE(runUntil([&] { return !boxes().empty(); }));
    for (KvDialog* box : boxes())
        box->onButtonIndex(0);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(listener.codes.empty());
    EXPECT_EQ(model->id, 31);
    EXPECT_EQ(model->logs.size(), logLines);
    EXPECT_EQ(UserData::instance()->getUnionId(), 31);
}

} // namespace
} // namespace Korvane
