// The bag's and the depot's requests through the request channel to the stand-in game server on
// loopback: fetching the bag (33, then 12), using an item (23) with its floating lines and its
// effects on the player state, a reply without its member, and the depot's own command 47 that the
// channel's shared update applies a second time.
#include "devserver/lib/GameServer.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvHttpPost1.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/IPackItem.h"
#include "model/PackList.h"
#include "model/ResourceListDelegate.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/TacticalListModel.h"
#include "model/UserData.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"

#include "ModelTestEnv.h"
#include "frame/net/HttpTestWait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvane {
namespace {

using devserver::GameReply;

// Drives the bag and the depot through the real request channel: a test sets a canned reply for a
// route, calls a request method, runs frames until the effect or the request shows, and then
// checks models, request text and floating lines. The models, the channel and the director are
// singletons, so the fixture clears the bag, the depot and the player state around the tests. A
// wait for an effect or a request is followed, in nearly every case, by a wait for the idle
// channel, so that late work would still be seen by the checks.
struct DepotListener : ResourceListDelegate {
    int calls = 0;
    void onResourceListSel(unsigned char) override { ++calls; }
};

class PackListNetTest : public ::testing::Test {
protected:
    devserver::GameServer server;
    PackList* bag = nullptr;

    // The server must be started before its host is handed to SetFile. A scene is set and one
    // frame run because floatMessages reads the children of the running scene.
    void SetUp() override {
        ModelTestEnv::ensure();
        ASSERT_TRUE(server.start());
        SetFile::instance()->domin = server.host();
        UserData::instance()->clearData();
        UserData::instance()->setUid(7);
        eng::Director* director = eng::Director::instance();
        director->reset();
        director->runWithScene(eng::Scene::create());
        step();
        bag = PackList::instance();
        bag->clearData();
    }
    // Both models are withdrawn from the channel, which then gets frames to go idle before the
    // server stops and the models are emptied.
    void TearDown() override {
        KvHttpPost1::instance()->destroy(bag);
        KvHttpPost1::instance()->destroy(ResourceListModel::instance());
        idle();
        server.stop();
        bag->clearData();
        ResourceListModel::instance()->clearData();
        UserData::instance()->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
    }

    static void step() { eng::Director::instance()->step(1.0f / 60); }
    // Tests assert the result, since seeing a reply's effect does not prove that the channel has
    // finished its work.
    static bool idle() {
        return pollUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; },
                         step);
    }
    // Passes step along, so frames keep running while the condition is polled.
    bool waitFor(const std::function<bool()>& done) { return pollUntil(done, step); }

    // The floating messages of the running scene, in the order they were added.
    static std::vector<KvFloatMessage*> floatMessages() {
        std::vector<KvFloatMessage*> found;
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren()) {
            // The cast keeps other children of the scene out of the count.
            if (auto* message = dynamic_cast<KvFloatMessage*>(child)) found.push_back(message);
        }
        return found;
    }
};

TEST_F(PackListNetTest, FetchingTheBagAsksForItsSizeAfterThePieces) {
    // Both replies are set up front because the test calls getItemsInfo alone; the second request
    // has to follow by itself.
    server.reply(
        "equipment/getItemsInfo",
        GameReply::json(R"({"state":1,"equipment|getitemsinfo":{},)"
                        R"("Equipment|upItemsInfo":{"is_new":1,"info":[{"id":9001,"e_id":102,"g_id":0}]}})"));
    // Slot 40 is the last one that pos_num 40 allows, and content 9001 names the piece from the
    // first reply. The entry therefore needs both the size and the piece.
    server.reply(
        "package/getPackageInfo",
        GameReply::json(R"({"state":1,"package|getpackageinfo":{"pos_num":40},)"
                        R"("Package|upPackageItem":{"is_new":1,"info":[{"id":31,"pos":40,"item_id":102,)"
                        R"("item_type":2,"item_num":1,"content":9001}]}})"));
    bag->getItemsInfo();
    ASSERT_TRUE(waitFor([&] { return bag->isLoaded(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(bag->getPackLen(), 40);
    ASSERT_NE(bag->getItemByPos(40), nullptr);
    // Compares pointers: the slot must hold the very object the equipment list has, not a second
    // piece with the same id.
    EXPECT_EQ(bag->getItemByPos(40), EquipList::instance()->getEquipByEid(9001));
    std::vector<devserver::GameRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].route, "equipment/getItemsInfo");
    EXPECT_EQ(requests[1].route, "package/getPackageInfo");
}

TEST_F(PackListNetTest, UsingAnItemShowsOneLineEachAndAddsPrestigeAndAction) {
    bag->setPackLen(10);
    UserData* user = UserData::instance();
    user->setAction(20);
    user->setPrestige(100);
    user->setWarAction(3);
    // The entries read id, kind, amount. Kind 13 with 15 lifts prestige from 100 to 115, action 5
    // lifts 20 to 25 and country_action 2 lifts 3 to 5. Kind 99 and the two-part entry [5,1]
    // produce no line, nor does vip_exp 0.
    server.reply("package/doUse",
                 GameReply::json(R"({"state":1,"package|douse":{"is_ok":1,"get_info":)"
                                 R"([[5001,1,200],[5003,1,30],[3001,3,2],[0,13,15],[1,99,4],[5,1]],)"
                                 R"("action":5,"country_action":2,"vip_exp":0},)"
                                 R"("Package|upPackageItem":{"info":[{"id":50,"pos":3,"item_id":3001,)"
                                 R"("item_type":3,"item_num":2}]}})"));
    bag->doUseItem(4, 1);
    ASSERT_TRUE(waitFor([&] { return user->getAction() == 25; }));
    ASSERT_TRUE(idle());
    EXPECT_NE(server.requests()[0].body.find("&pos=4&num=1"), std::string::npos);
    EXPECT_EQ(user->getPrestige(), 115);
    EXPECT_EQ(user->getWarAction(), 5);
    // The bag block of the same reply is applied too: it fills slot 3, although slot 4 was the one
    // used.
    ASSERT_NE(bag->getItemByPos(3), nullptr);

    const std::vector<std::string> expected = {"200铜钱", "30粮食",  "行军令×2",
                                               "声望×15", "5行动力", "2国战行动力"};
    std::vector<KvFloatMessage*> messages = floatMessages();
    ASSERT_EQ(messages.size(), expected.size());
    const eng::Size screen = eng::Director::instance()->getWinSize();
    // Six lines at 15 each take 90, so the first stands at half of the screen height less 90; on a
    // height of 320 that is 115.
    const float top = (screen.height - 15.0f * static_cast<float>(expected.size())) / 2;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(messages[i]->getChildrenCount(), 1u);
        auto* label = dynamic_cast<KvColorLabel*>(messages[i]->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getRealStr(), expected[i]);
        EXPECT_FLOAT_EQ(messages[i]->getPosition().x, screen.width / 2);
        // The messages have begun to rise by the frame that delivered the reply.
        EXPECT_NEAR(messages[i]->getPosition().y, top + 15.0f * static_cast<float>(i), 1.0f);
        // A rise shared by the lines cancels out in the difference, so the spacing can be held to
        // 0.01 while the height itself is allowed 1.
        EXPECT_NEAR(messages[i]->getPosition().y - messages[0]->getPosition().y,
                    15.0f * static_cast<float>(i), 0.01f);
    }
}

TEST_F(PackListNetTest, UsingAnItemNamesTacticsAndSoulsAndAppliesTheTacticBlock) {
    bag->setPackLen(4);
    TacticalListModel* tactics = TacticalListModel::instance();
    tactics->clearData();
    // Not applied when the use is refused.
    server.reply("package/doUse",
                 GameReply::json(R"({"state":1,"package|douse":{"is_ok":0,"get_info":[[2,4,1]]},)"
                                 R"("Tactical|upItemsInfo":{"info":[{"id":7000,"t_id":2,"lv":1}]}})"));
    bag->doUseItem(1, 1);
    // A refused use has no effect to wait for, so the test waits for the request to arrive and
    // then for the idle channel.
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    ASSERT_TRUE(idle());
    EXPECT_EQ(tactics->getTacticalModelById(7000), nullptr);
    EXPECT_FALSE(tactics->isLoaded());

    server.reply("package/doUse",
                 GameReply::json(R"({"state":1,"package|douse":{"is_ok":1,"get_info":[[2,4,1],[8,5,3]]},)"
                                 R"("Tactical|upItemsInfo":{"info":[{"id":7001,"t_id":2,"lv":1}]}})"));
    bag->doUseItem(1, 1);
    // The server counts requests from its start, so the second use is number 2.
    ASSERT_TRUE(server.waitForRequests(2, 5000));
    ASSERT_TRUE(waitFor([&] { return floatMessages().size() == 2; }));
    ASSERT_TRUE(idle());
    // Kind 4 with id 2 names a tactic and kind 5 with id 8 a soul, each with its amount in front.
    const std::vector<std::string> expected = {"1猛攻", "3骑攻魂"};
    std::vector<KvFloatMessage*> messages = floatMessages();
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(messages[i]->getChildrenCount(), 1u);
        auto* label = dynamic_cast<KvColorLabel*>(messages[i]->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getRealStr(), expected[i]);
    }
    TacticalModel* gained = tactics->getTacticalModelById(7001);
    ASSERT_NE(gained, nullptr);
    EXPECT_EQ(gained->info.name, "猛攻");
    EXPECT_TRUE(tactics->isLoaded());
    // The fixture does not clear the tactics, so the test does it before and after.
    tactics->clearData();
}

TEST_F(PackListNetTest, UseNotDoneAndMissingMembers) {
    bag->setPackLen(4);
    UserData::instance()->setAction(20);
    server.reply(
        "package/doUse",
        GameReply::json(R"({"state":1,"package|douse":{"is_ok":0,"get_info":[[5001,1,200]],"action":5}})"));
    bag->doUseItem(1, 1);
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    ASSERT_TRUE(idle());
    // The reply carries action 5, but is_ok 0 keeps it from being added to the 20.
    EXPECT_EQ(UserData::instance()->getAction(), 20);
    EXPECT_TRUE(floatMessages().empty());

    // The list of dialogs is static and may hold some already, so only the growth by one is
    // checked.
    const std::size_t boxes = KvDialog::s_allDialogs.size();
    server.reply("package/doSellItem", GameReply::json(R"({"state":1})"));
    bag->doSellItem(2, 3);
    ASSERT_TRUE(server.waitForRequests(2, 5000));
    ASSERT_TRUE(waitFor([&] { return KvDialog::s_allDialogs.size() == boxes + 1; }));
    EXPECT_NE(server.requests()[1].body.find("&pos=2&num=3"), std::string::npos);
}

TEST_F(PackListNetTest, DepotAnswerToItsOwnRequestIsAppliedTwice) {
    ResourceListModel* depot = ResourceListModel::instance();
    DepotListener listener;
    depot->listeners.push_back(&listener);
    server.reply(
        "depot/getDepotResInfo",
        GameReply::json(R"({"state":1,"depot|getdepotresinfo":{"info":[{"r_id":5001,"num":8000}]}})"));
    depot->getDepotResInfo();
    // Waits for at least two calls, then for idle; the exact comparison afterwards would catch a
    // third.
    ASSERT_TRUE(waitFor([&] { return listener.calls >= 2; }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(listener.calls, 2);
    // The amount is set rather than added: applied twice, 8000 stays 8000.
    EXPECT_EQ(depot->getCoin(), 8000);

    // Another model's reply carrying a depot member reaches the money bars once.
    server.reply("package/doSellItem",
                 GameReply::json(R"({"state":1,"package|dosellitem":{},)"
                                 R"("depot|getdepotupresinfo":{"info":[{"r_id":5001,"num":8100}]}})"));
    bag->doSellItem(1, 1);
    ASSERT_TRUE(waitFor([&] { return depot->getCoin() == 8100; }));
    ASSERT_TRUE(idle());
    // Two calls from the depot's own request and one from the sale make three.
    EXPECT_EQ(listener.calls, 3);
    // The listener is a local, so the depot must drop its pointer before the test returns.
    depot->destroy(&listener);
}

} // namespace
} // namespace Korvane
