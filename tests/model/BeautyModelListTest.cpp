// The consort model: the two sheets (the last consort first, pre_beauty pairs, buffs that repeat the
// pair before a broken part), the consort list of the player and of a visited player with the
// dalliance log, one consort's state, consort ids that do not fit a byte, and the courtship
// commands' queries with their callbacks only on "is_ok" 1, against the game-server stand-in.
#include "model/BeautyModelList.h"

#include "ArmyNetFixture.h"

#include <string>
#include <vector>

namespace Korvane {
namespace {

struct Calls : BeautyModelListDelegate {
    std::vector<std::string> names;
    void getBeautyListBack() override { names.push_back("list"); }
    void getBeautyInfoBack() override { names.push_back("info"); }
    void unlockBack() override { names.push_back("unlock"); }
    void sendFlowerBack() override { names.push_back("flower"); }
    void chatBack() override { names.push_back("chat"); }
    void outingActivityBack() override { names.push_back("outing"); }
    void visitBack() override { names.push_back("visit"); }
    void dallianceBack() override { names.push_back("dalliance"); }
    void getDallianceListBack() override { names.push_back("log"); }
};

// The war score of 70000 is chosen to overflow the model's 16-bit field, where it becomes 70000 -
// 65536 = 4464.
std::string state(int uid, int bid, int imp) {
    return "{\"uid\":" + std::to_string(uid) + ",\"bid\":" + std::to_string(bid) +
           ",\"imp_lv\":1,\"imp\":" + std::to_string(imp) +
           ",\"visite_num\":1,\"chat_num\":2,\"flower_num\":3,\"outing_num\":4,"
           "\"war_score\":70000,\"operate_date\":20260302}";
}

class BeautyModelListTest : public ArmyNetFixture {
protected:
    // The base set-up comes first because it prepares the assets and starts the server. The lists
    // are cleared by hand so that counts such as "two consorts" do not include an earlier test's
    // entries.
    void SetUp() override {
        ArmyNetFixture::SetUp();
        model = BeautyModelList::instance();
        model->listener = nullptr;
        model->cId = 0;
        model->beautyInfos.clear();
        model->dalliances.clear();
        model->flowerPropsNum = 0;
        model->loadBeautyResDB();
        model->loadBeautyImpDB();
    }
    void TearDown() override {
        // The listener goes before the base tear-down, which still steps frames until the channel
        // is idle; a late reply could otherwise call into this test's recorder.
        model->listener = nullptr;
        ArmyNetFixture::TearDown();
    }
    // The route picks which request gets the answer, while the member is the key inside the body,
    // spelled in lower case with a bar in place of the slash.
    void reply(const std::string& route, const std::string& member, const std::string& body) {
        server.reply(route, json("{\"state\":\"1\",\"" + member + "\":" + body + "}"));
    }
    // Both replies are queued before the call because the log request follows from the list
    // request without further help from the test. The string "junk" and the array [1] are entries
    // of the wrong kind, which the model has to skip.
    void playerList() {
        reply("beauty/getBeautyList", "beauty|getbeautylist",
              "{\"flowerPropsNum\":3,\"hasLockBeautyList\":[" + state(7, 1, 40) + ",\"junk\"," +
                  state(7, 258, 10) + "]}");
        reply("beauty/getDallianceList", "beauty|getdalliancelist",
              "{\"dallianceList\":[{\"bId\":1,\"uId\":201,\"uName\":\"Wei\",\"time\":99},[1]]}");
        model->getSevData(&calls, 0);
        ASSERT_TRUE(drain());
    }

    BeautyModelList* model = nullptr;
    Calls calls;
};

TEST_F(BeautyModelListTest, SheetsPutTheLastConsortFirstAndRepeatBrokenBuffs) {
    ASSERT_EQ(model->getBeautyCount(), 4);
    std::vector<int> order;
    for (int i = 0; i < model->getBeautyCount(); ++i)
        order.push_back(model->getBeautyRes(i)->id);
    // The sheet's ids run 1 to 4 and the last one moves to the front, so index and id differ:
    // index 0 is consort 4. Indexes -1 and 4 lie just outside the range and give null.
    EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(model->getBeautyRes(-1), nullptr);
    EXPECT_EQ(model->getBeautyRes(4), nullptr);
    const KvBeautyRes* xiao = model->getBeautyResById(2);
    ASSERT_NE(xiao, nullptr);
    EXPECT_EQ(xiao->pre_beauty[0], 1);
    EXPECT_EQ(xiao->pre_beauty[1], 2);
    EXPECT_EQ(model->getBeautyResById(1)->pre_beauty[0], 0);
    EXPECT_EQ(model->getBeautyResById(4)->item_id, 3003);
    EXPECT_EQ(model->getBeautyResById(9), nullptr);

    // Consort 2 whatever its level, then level 2 of it.
    ASSERT_NE(model->getBeautyImpById(2, 0), nullptr);
    // Level 0 matches whichever row of consort 2 comes first, here row 3; asking for level 2 picks
    // row 4.
    EXPECT_EQ(model->getBeautyImpById(2, 0)->id, 3);
    EXPECT_EQ(model->getBeautyImpById(2, 2)->id, 4);
    EXPECT_EQ(model->getBeautyImpById(3, 0), nullptr);
    using Pair = std::pair<int32_t, int32_t>;
    // The second {2, 10} is the repeated pair: a broken part still takes up a place, so the later
    // {3, 1} keeps its index 2.
    EXPECT_EQ(model->getBeautyImpById(2, 2)->buff, (std::vector<Pair>{{2, 10}, {2, 10}, {3, 1}}));
    // A count of 2 makes 0 and 1 the valid buff indexes, hence the null for index 2 below. An
    // unknown consort counts 0 buffs.
    EXPECT_EQ(model->getBeautyBuffCount(1, 2), 2);
    EXPECT_EQ(model->getBeautyBuffCount(9, 0), 0);
    ASSERT_NE(model->getBeautyBuff(1, 2, 1), nullptr);
    EXPECT_EQ(*model->getBeautyBuff(1, 2, 1), (Pair{2, 3}));
    EXPECT_EQ(model->getBeautyBuff(1, 2, 2), nullptr);
    EXPECT_EQ(model->getBeautyBuff(9, 1, 0), nullptr);
}

TEST_F(BeautyModelListTest, ThePlayersListBringsTheLogAndAVisitedListKeepsTheFlowers) {
    playerList();
    const std::vector<devserver::GameRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].route, "beauty/getBeautyList");
    EXPECT_EQ(field(sent[0], "cId"), "0");
    EXPECT_EQ(sent[1].route, "beauty/getDallianceList");
    EXPECT_EQ(calls.names, (std::vector<std::string>{"list", "log"}));
    EXPECT_EQ(model->flowerPropsNum, 3);
    ASSERT_EQ(model->beautyInfos.size(), 2u);
    EXPECT_EQ(model->beautyInfos[0].imp, 40);
    EXPECT_EQ(model->beautyInfos[0].outing_num, 4);
    EXPECT_EQ(model->beautyInfos[0].war_score, static_cast<uint16_t>(70000));
    // 258 is cut to a byte, and looking up 2 or 258 finds it alike.
    EXPECT_EQ(model->beautyInfos[1].bid, 2);
    // Comparing addresses shows that the lookup returns the stored entry itself and not a copy.
    EXPECT_EQ(model->getKvBeautyInfoByBId(258), &model->beautyInfos[1]);
    EXPECT_EQ(model->getKvBeautyInfoByBId(3), nullptr);
    ASSERT_EQ(model->dalliances.size(), 1u);
    EXPECT_EQ(model->dalliances[0].uName, "Wei");
    EXPECT_EQ(model->dalliances[0].time, 99);

    calls.names.clear();
    reply("beauty/getBeautyList", "beauty|getbeautylist",
          "{\"flowerPropsNum\":0,\"hasLockBeautyList\":[" + state(201, 3, 5) + "]}");
    // The null delegate does not remove the listener set by playerList(): "list" is still expected
    // in the same recorder.
    model->getSevData(nullptr, 201);
    ASSERT_TRUE(drain());
    // Two requests came from playerList(), so a total of 3 means that the visited player's list
    // was fetched without a log request.
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(field(server.requests()[2], "cId"), "201");
    EXPECT_EQ(calls.names, std::vector<std::string>{"list"});
    // The visited reply says 0 flowers, yet the player's own 3 must survive, whereas the consort
    // list is replaced.
    EXPECT_EQ(model->flowerPropsNum, 3);
    ASSERT_EQ(model->beautyInfos.size(), 1u);
    EXPECT_EQ(model->beautyInfos[0].uid, 201);
}

TEST_F(BeautyModelListTest, OneConsortsStateReplacesItsOwnOnly) {
    playerList();
    calls.names.clear();
    // Three replies are queued for one route and used in order: a known consort, one that is not
    // in the list, and a beautyInfo that is no object.
    reply("beauty/getBeautyInfo", "beauty|getbeautyinfo", "{\"beautyInfo\":" + state(7, 1, 90) + "}");
    model->operatorBeauty(1, 311);
    reply("beauty/getBeautyInfo", "beauty|getbeautyinfo", "{\"beautyInfo\":" + state(7, 4, 5) + "}");
    model->operatorBeauty(4, 311);
    reply("beauty/getBeautyInfo", "beauty|getbeautyinfo", "{\"beautyInfo\":0}");
    model->operatorBeauty(4, 311);
    ASSERT_TRUE(drain());
    // Requests 0 and 1 belong to playerList(), so index 2 is the first state request.
    EXPECT_EQ(field(server.requests()[2], "bId"), "1");
    // Three requests give two callbacks. Consort 4 is reported although no entry is added for it,
    // and the malformed third reply stays silent.
    EXPECT_EQ(calls.names, (std::vector<std::string>{"info", "info"}));
    ASSERT_EQ(model->beautyInfos.size(), 2u);
    EXPECT_EQ(model->beautyInfos[0].imp, 90);
    EXPECT_EQ(model->getKvBeautyInfoByBId(4), nullptr);
}

TEST_F(BeautyModelListTest, CourtshipCommandsCallBackOnlyWhenTheServerAgrees) {
    model->listener = &calls;
    const struct {
        int command;
        const char* route;
        const char* member;
        const char* callback;
    } cases[] = {
        {309, "beauty/chat", "beauty|chat", "chat"},
        {310, "beauty/dalliance", "beauty|dalliance", "dalliance"},
        {313, "beauty/outingActivity", "beauty|outingactivity", "outing"},
        {314, "beauty/sendFlower", "beauty|sendflower", "flower"},
        {315, "beauty/unlock", "beauty|unlock", "unlock"},
        {316, "beauty/visit", "beauty|visit", "visit"},
    };
    // Owner 0 stands for the player's own consorts and 201 for a visited player, which changes the
    // query but not the callbacks.
    for (int owner : {0, 201}) {
        model->cId = owner;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.route) + " for " + std::to_string(owner));
            calls.names.clear();
            // Each command is sent three times: refused, answered without its member, and
            // accepted. Exactly one callback is expected, so a call on either of the first two
            // would show up as an extra name.
            reply(c.route, c.member, "{\"is_ok\":0}");
            model->operatorBeauty(2, c.command);
            server.reply(c.route, json("{\"state\":\"1\"}"));
            model->operatorBeauty(2, c.command);
            reply(c.route, c.member, "{\"is_ok\":1}");
            model->operatorBeauty(2, c.command);
            ASSERT_TRUE(drain());
            EXPECT_EQ(calls.names, std::vector<std::string>{c.callback});
            const devserver::GameRequest sent = server.requests().back();
            EXPECT_EQ(sent.route, c.route);
            EXPECT_EQ(field(sent, "bId"), "2");
            // field() returns an empty string for an absent key, so this line alone would also
            // accept an empty cId for owner 0.
            EXPECT_EQ(field(sent, "cId"), owner ? "201" : "");
            // With owner 0 the search for cId gives npos, which is not below any position, so the
            // comparison is false and an empty cId would be caught. With 201 it demands that cId
            // precede bId.
            EXPECT_EQ(sent.body.find("cId") < sent.body.find("bId"), owner != 0);
        }
    }
    // Not a consort command: nothing is sent.
    const std::size_t count = server.requestCount();
    model->operatorBeauty(2, 317);
    model->operatorBeauty(2, 88);
    // Draining first gives a wrongly queued request time to reach the server before the count is
    // compared.
    ASSERT_TRUE(drain());
    EXPECT_EQ(server.requestCount(), count);
}

} // namespace
} // namespace Korvane
