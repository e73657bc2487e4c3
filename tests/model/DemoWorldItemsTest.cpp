// The bag, depot and campaign models against the demo world on loopback, as a logged-in role: the
// bag fetched (33, 12) with its props, a piece in the bag and a worn one, a beginner's pack used
// and a piece sold, the depot's members, and the elite and invasion commands.
#include "DemoItems.h"
#include "DemoWorld.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvHttpPost1.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/IPackItem.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/StageModelList.h"
#include "model/StageModelListDelegate.h"
#include "model/UserData.h"

#include "ModelTestEnv.h"
#include "frame/net/HttpTestWait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvane {
namespace {

// Logs the stage callbacks in order. The test also uses the length of the list as its signal: it
// waits until the next entry has arrived before it reads the models.
struct StageCalls : StageModelListDelegate {
    std::vector<std::string> calls;
    void getEliteStageBack() override { calls.push_back("elite"); }
    void buyEliteBack() override { calls.push_back("buy"); }
    void doGetInvadeRankBack() override { calls.push_back("reward"); }
    void getUserInvadeBack() override { calls.push_back("user"); }
    void invadeRankBack() override { calls.push_back("rank"); }
};

// Keeps short pointers to the shared models and offers waiting helpers for the tests. Unlike a
// channel wait alone, most checks first poll for the value a reply should change and then let the
// queue settle.
class DemoWorldItemsTest : public ::testing::Test {
protected:
    devserver::DemoWorld world;
    PackList* bag = nullptr;
    ResourceListModel* depot = nullptr;
    UserData* user = nullptr;

    void SetUp() override {
        ModelTestEnv::ensure();
        ASSERT_TRUE(world.start());
        // Sign the demo role in directly, as the login chain would.
        auto ask = [this](const char* route, const std::string& body) {
            // Only route and body are filled in; the other fields keep their defaults. The answer
            // is an optional, so the ASSERT below tests that there was one at all.
            devserver::GameRequest request;
            request.route = route;
            request.body = body;
            return world.answer(request);
        };
        // The passport login comes before the role login, and the session named in the second is
        // the one given to UserData below.
        ASSERT_TRUE(ask("user/doPassportLogin", "v=nmjson&act=demo&pwd=demo"));
        ASSERT_TRUE(ask("user/doLogin", "v=nmjson&sess_id=S-1&account=demo"));
        SetFile::instance()->domin = world.host();
        user = UserData::instance();
        // Must come before the setters, or the identity just set would be cleared with the rest.
        user->clearData();
        user->setUid(101);
        user->setSessId("S-1");
        user->setVerify("vf101");
        eng::Director* director = eng::Director::instance();
        director->reset();
        director->runWithScene(eng::Scene::create());
        step();
        bag = PackList::instance();
        bag->clearData();
        depot = ResourceListModel::instance();
        depot->clearData();
    }
    void TearDown() override {
        // The listener is a local of the test body and is already gone when this runs. It is cut
        // off before idle() steps more frames, because a late reply would otherwise call a
        // destroyed object.
        StageModelList::instance()->listener = nullptr;
        idle();
        world.stop();
        bag->clearData();
        depot->clearData();
        user->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
    }

    static void step() { eng::Director::instance()->step(1.0f / 60); }
    // Polls the channel state only, with step() driving a frame between looks. settle() adds the
    // check of the queue.
    static bool idle() {
        return pollUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; },
                         step);
    }
    // Waits for the channel to take the request and then to finish everything queued.
    bool settle() {
        step();
        // The queue is looked at once, after the wait. If requests are still waiting at that
        // moment, the result is false rather than a longer wait.
        return idle() && KvHttpPost1::instance()->getQueueLength() == 0;
    }
    // Waits for the bag to be marked as loaded and then for the channel. If loading times out,
    // settle() is not called and the result is false.
    bool fetchBag() {
        bag->getItemsInfo();
        return pollUntil([&] { return bag->isLoaded(); }, step) && settle();
    }
};

// Checks the bag grid and the equipment list side by side, since a piece of equipment appears in
// both.
TEST_F(DemoWorldItemsTest, TheBagArrivesWithPropsAPieceInItAndAWornOne) {
    ASSERT_TRUE(fetchBag());
    EXPECT_EQ(bag->getPackLen(), 40);
    // The worn piece keeps its bag slot; the forging stones take two more.
    EXPECT_EQ(bag->getUseGridNum(), 7);
    ASSERT_NE(bag->getItemByPos(1), nullptr);
    EXPECT_EQ(bag->getItemByPos(1)->name(), "行军令");
    EXPECT_EQ(bag->getItemNum(3, 3001), 5);
    Equip* inBag = EquipList::instance()->getEquipByEid(9001);
    ASSERT_NE(inBag, nullptr);
    // Slot 3 must hold the same object that EquipList finds by id, not a copy of it.
    EXPECT_EQ(bag->getItemByPos(3), inBag);
    Equip* worn = EquipList::instance()->getEquipByEid(9002);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getGId(), 1);
    EXPECT_EQ(worn->pid(), 105);
    // The worn piece takes up a bag slot in the count above but is left out here, so only 9001 is
    // listed.
    EXPECT_EQ(EquipList::instance()->getPackEquip(), (std::vector<Equip*>{inBag}));
}

// Uses the pack in slot 4 and sells the piece in slot 3, following the effects through the bag,
// depot, player and equipment list. The second half builds on the totals left by the first.
TEST_F(DemoWorldItemsTest, UsingThePackAndSellingThePieceReachBagDepotAndPlayer) {
    ASSERT_TRUE(fetchBag());
    // Known starting values make the gains visible: action goes from 10 to 15 and prestige from 10
    // to 110.
    user->setAction(10);
    user->setPrestige(10);
    bag->doUseItem(4, 1);
    ASSERT_TRUE(pollUntil([&] { return user->getAction() == 15; }, step));
    // Seeing the new action does not prove that the whole reply has been applied, so the other
    // values are read only after the channel has settled.
    ASSERT_TRUE(settle());
    EXPECT_EQ(user->getPrestige(), 110);
    EXPECT_EQ(bag->getItemByPos(4), nullptr);
    EXPECT_EQ(bag->getItemNum(3, 3001), 7);
    // The role starts with 8000 coins, as DepotMembers shows, so the pack brought 10000.
    EXPECT_EQ(depot->getCoin(), 18000);
    EXPECT_EQ(depot->getResourceModel(5003)->num, 700);

    bag->doSellItem(3, 1);
    // The sale is complete on the client when the list no longer knows 9001. Pointers to that
    // piece must not be used from here on.
    ASSERT_TRUE(pollUntil([&] { return EquipList::instance()->getEquipByEid(9001) == nullptr; }, step));
    ASSERT_TRUE(settle());
    EXPECT_EQ(bag->getItemByPos(3), nullptr);
    // The piece sold for 240: 18000 + 240 = 18240.
    EXPECT_EQ(depot->getCoin(), 18240);
    // Seven slots were in use; the pack and the piece each freed one, and the two stones gained
    // joined a stack already there.
    EXPECT_EQ(bag->getUseGridNum(), 5);

    // Using something the demo cannot use changes nothing.
    bag->doUseItem(2, 1);
    // Nothing is expected to change, so there is no value to poll for and the channel is the only
    // thing to wait on.
    ASSERT_TRUE(settle());
    EXPECT_EQ(bag->getItemNum(3, 3003), 2);
}

// Loads the depot in full, then asks for the capacity and the money separately.
TEST_F(DemoWorldItemsTest, DepotMembers) {
    depot->getDepotResInfo();
    ASSERT_TRUE(pollUntil([&] { return depot->isLoaded(); }, step));
    ASSERT_TRUE(settle());
    EXPECT_EQ(depot->getCoin(), 8000);
    EXPECT_EQ(depot->getMoney(), 1200);
    EXPECT_EQ(depot->getResourceModel(5005)->num, 100);
    // Posted straight to the channel with the depot as receiver, so this checks how the depot
    // takes the reply and not how it builds the request.
    KvHttpPost1::instance()->postToUrl(depot, 46, "&get_res=0", nullptr, "", true, false, true);
    ASSERT_TRUE(pollUntil([&] { return depot->getCapacity() == 100000; }, step));
    ASSERT_TRUE(settle());
    // Moves the local amount to 1000 first. Otherwise the wait for 1200 would succeed at once on
    // the old value and prove nothing.
    depot->addMoney(-200);
    depot->getMoneyFromSev();
    ASSERT_TRUE(pollUntil([&] { return depot->getMoney() == 1200; }, step));
    ASSERT_TRUE(settle());
}

// Sends the commands one at a time and waits for each callback by the length of the list. The wait
// asks for an exact count, so an unexpected extra callback makes it time out.
TEST_F(DemoWorldItemsTest, EliteAndInvasionCommands) {
    StageModelList* stages = StageModelList::instance();
    // Rows left from earlier use are dropped before they are read again, so counters changed by
    // another test do not carry over.
    stages->unloadRows();
    stages->initParam();
    std::vector<StageModel*> elites;
    // Fills the vector with pointers to the model's own rows. Later replies therefore show through
    // elites without another lookup, until unloadRows() is called.
    stages->getEliteByChatper(2, elites);
    ASSERT_EQ(elites.size(), 3u);
    StageCalls calls;
    stages->getEliteStage(&calls, 1);
    ASSERT_TRUE(pollUntil([&] { return calls.calls.size() == 1; }, step));
    EXPECT_EQ(elites[0]->war_num, 1);
    EXPECT_EQ(elites[1]->war_num, 0);
    EXPECT_EQ(elites[1]->loaded, 1);
    EXPECT_EQ(stages->jumpStageId, 1205);
    EXPECT_EQ(stages->jumpChapterId, 2);

    stages->buyElite(&calls, 1203);
    ASSERT_TRUE(pollUntil([&] { return calls.calls.size() == 2; }, step));
    // The stages are fetched again after the purchase, and the added and bought counts are checked
    // only after this second reply.
    stages->getEliteStage(&calls, 1);
    ASSERT_TRUE(pollUntil([&] { return calls.calls.size() == 3; }, step));
    EXPECT_EQ(elites[1]->add_num, 1);
    EXPECT_EQ(elites[1]->buy_num, 1);
    // The purchase cost 10: 1200 - 10 = 1190.
    EXPECT_EQ(depot->getMoney(), 1190);

    stages->getUserInvade(&calls);
    ASSERT_TRUE(pollUntil([&] { return calls.calls.size() == 4; }, step));
    EXPECT_EQ(stages->invadeModel().uid, 101);
    // Asserted because the next line goes through the pointer.
    ASSERT_NE(stages->invadeModel().next, nullptr);
    EXPECT_EQ(stages->invadeModel().next->id, 1003);
    EXPECT_EQ(stages->latestList().size(), 3u);

    stages->invadeRank(&calls);
    ASSERT_TRUE(pollUntil([&] { return calls.calls.size() == 5; }, step));
    ASSERT_EQ(stages->rankList().size(), 3u);
    EXPECT_EQ(stages->rankList()[2].position, 3);

    // This test does not fetch the bag, so its size is set by hand to the 40 slots a fetch would
    // give before the reward puts items in it.
    bag->setPackLen(40);
    user->setPrestige(5);
    stages->doGetInvadeRank(&calls);
    ASSERT_TRUE(pollUntil([&] { return calls.calls.size() == 6; }, step));
    ASSERT_TRUE(settle());
    // Prestige was set to 5 above, so the reward gave 50.
    EXPECT_EQ(user->getPrestige(), 55);
    EXPECT_EQ(stages->invadeRewards().size(), 2u);
    // The reward's stone joins the role's eight.
    EXPECT_EQ(bag->getItemNum(3, 3002), 9);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"elite", "buy", "elite", "user", "rank", "reward"}));
    // Ends the life of the rows that elites points to, so it stays the last step.
    stages->unloadRows();
}

// Runs on DemoItems alone, with no fixture, server or channel.
TEST(DemoItemsSlots, APropInANewSlotTakesAnIdNoSeededSlotHas) {
    devserver::DemoItems items;
    // Slots 1 to 7 are seeded with ids 101 to 107; the first new one follows them.
    const std::string changed = items.grant(1, 0, 3, 3005, 2);
    // Matches the raw text, so it depends on id being written directly before pos. The comma after
    // 8 keeps a position such as 80 from matching, and the changed text is printed on failure.
    EXPECT_NE(changed.find("{\"id\":108,\"pos\":8,"), std::string::npos) << changed;
}

} // namespace
} // namespace Korvane
