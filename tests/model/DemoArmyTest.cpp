// The army models against the demo world: a logged-in role's legion, roster, soldiers, skills,
// tactics and souls arrive through the real channel, the formation edits come back with their
// blocks, a refused edit calls nobody, and a roster fetched again keeps the slots on live generals.
#include "model/CropModelList.h"
#include "model/GeneralDataModel.h"
#include "model/GeneralListModel.h"
#include "model/SetFile.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"
#include "model/TacticalListModel.h"
#include "model/TroopsDataModel.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvHttpPost1.h"
#include "model/UserData.h"

#include "DemoWorld.h"
#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {
namespace {

// Records every callback as a short word, in the order it arrives, while one object serves as
// listener for four delegate interfaces. The tests compare the whole vector, so a missing, extra
// or misplaced callback fails just like a wrong word.
struct Calls : CropModelListDelegate,
               SoldierModelListDelegate,
               PostGeneralDataDelegate,
               PostTroopsDataDelegate {
    std::vector<std::string> names;
    void onCropGetDataBack() override { names.push_back("members"); }
    void addGeneralBack() override { names.push_back("add"); }
    void outGeneralBack() override { names.push_back("out"); }
    void setSoldierBack() override { names.push_back("soldier"); }
    void setGeneralPosBack() override { names.push_back("line"); }
    void setSkillBack() override { names.push_back("skill"); }
    void unsetSkillBack() override { names.push_back("unskill"); }
    void doAddSoldierBack() override { names.push_back("unlock"); }
    void upLvScienceBack() override { names.push_back("science"); }
    void getSoldierSoulBack() override { names.push_back("souls"); }
    // The flag is dropped here and below, so "general" and "troop" in the list show that the
    // callback came but not which value it carried.
    void PostGeneralData(bool) override { names.push_back("general"); }
    void PostTroopsData(bool) override { names.push_back("troop"); }
};

class DemoArmyTest : public ::testing::Test {
protected:
    DemoArmyTest() { ModelTestEnv::ensure(); }
    void SetUp() override {
        // The test clock is in place before the director is reset and the scene runs. The timeout
        // in run() reads the real steady clock instead, so it still expires while this one is
        // under test control.
        eng::Clock::installTestClock(1000.0, ModelTestEnv::kMonday10h);
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        // A failed ASSERT here ends SetUp() and gtest skips the test body, but TearDown() still
        // runs.
        ASSERT_TRUE(world.start());
        // Log the demo role in directly with the world.
        devserver::GameRequest passport{"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"};
        ASSERT_TRUE(world.answer(passport).has_value());
        // The session id sent here must stay the same "S-1" that UserData gets below, because the
        // models' requests go out for that session.
        devserver::GameRequest login{"POST", "user/doLogin", "", "sess_id=S-1&account=demo"};
        ASSERT_TRUE(world.answer(login).has_value());
        // The host is read only after start() has succeeded.
        SetFile::instance()->domin = world.host();
        UserData::instance()->setSessId("S-1");
        UserData::instance()->setUid(101);
        // The models are singletons that outlive a test, so what an earlier test loaded is cleared
        // before the corps id is set.
        corps->clearData();
        TacticalListModel::instance()->clearData();
        // Gives 10100 for role 101. The formation test reads it back through getCorpsId() and
        // passes it with its edits.
        corps->setCorpsId(101 * 100);
    }
    void TearDown() override {
        // The result is ignored on purpose of cleanup: after five seconds at the latest the
        // teardown goes on. It comes first so that a reply still under way finds its listeners
        // alive.
        run([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; });
        // calls dies with the fixture while the singletons live on, so each pointer to it has to
        // be taken back before the fixture is destroyed. A delegate added to a test needs its own
        // line here.
        corps->listener = nullptr;
        SoldierModelList::instance()->destroy(&calls);
        GeneralDataModel::instance()->delegate = nullptr;
        TroopsDataModel::instance()->delegate = nullptr;
        world.stop();
        SetFile::instance()->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
        eng::Clock::uninstallTestClock();
    }
    // Steps the director frame by frame until done() holds or five real seconds have passed. A
    // frame always runs before the first check, so a condition that is already true still costs
    // one step; this gives a request posted just before a chance to start.
    static bool run(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look after the deadline, since the condition may have come true during the
        // final sleep.
        return done();
    }
    // Waits for an idle channel and an empty queue together. Idle alone would not do, as requests
    // may still be waiting for their turn.
    static bool drain() {
        return run([] {
            return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle &&
                   KvHttpPost1::instance()->getQueueLength() == 0;
        });
    }

    devserver::DemoWorld world;
    CropModelList* corps = CropModelList::instance();
    Calls calls;
};

// A single getSevData() is expected to fill the roster, soldiers and skills along with the slots,
// yet to call back just once, with "members". The second half then posts several requests together
// and checks their replies in order.
TEST_F(DemoArmyTest, LegionRosterSoldiersSkillsTacticsAndSoulsArrive) {
    corps->getSevData(&calls);
    ASSERT_TRUE(drain());
    ASSERT_TRUE(corps->isLoaded());
    EXPECT_EQ(calls.names, std::vector<std::string>{"members"});
    GeneralListModel* generals = GeneralListModel::instance();
    EXPECT_TRUE(generals->isLoaded());
    EXPECT_EQ(generals->getGeneralList().size(), 3u);
    // Compares pointers, not values: a slot must refer to the very object the roster holds, or
    // later changes to the general would not show in the slot.
    EXPECT_EQ(corps->getSlot(1)->general, generals->getGeneralModel(1));
    EXPECT_EQ(corps->getSlot(2)->general, generals->getGeneralModel(2));
    // Three generals are on the roster but only two stand in slots. The formation test relies on
    // this when it places general 3 in slot 3.
    EXPECT_EQ(corps->getSlot(3)->general, nullptr);
    ASSERT_NE(corps->getSlot(1)->soldier, nullptr);
    EXPECT_EQ(corps->getSlot(1)->skills[0], SkillModelList::instance()->getSkillModel(1));
    EXPECT_TRUE(SoldierModelList::instance()->isLoaded());
    // Soldier 3 is owned and 4 is not, which is the starting point for the formation test: it
    // assigns 3 and unlocks 4.
    EXPECT_TRUE(SoldierModelList::instance()->getSoldierModel(3)->owned);
    EXPECT_FALSE(SoldierModelList::instance()->getSoldierModel(4)->owned);
    EXPECT_EQ(SoldierModelList::instance()->getScienceLv(1), 1);
    EXPECT_TRUE(SkillModelList::instance()->isLoaded());
    EXPECT_EQ(SkillModelList::instance()->getSkillModel(1)->lv, 1);

    TacticalListModel* tactics = TacticalListModel::instance();
    // Takes no listener, so this request leaves no word in calls.names although it is sent before
    // the souls.
    tactics->getTacticalsInfo();
    SoldierModelList::instance()->getSoldierSoul(&calls);
    // These two models call back through a delegate field instead of an argument, so it must be
    // set before the posts below.
    GeneralDataModel::instance()->delegate = &calls;
    TroopsDataModel::instance()->delegate = &calls;
    GeneralDataModel::instance()->onPostGeneralModel(1);
    TroopsDataModel::instance()->onPostGeneralModel(1, 1, 1);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(tactics->isLoaded());
    EXPECT_EQ(tactics->tactics().size(), 2u);
    ASSERT_NE(tactics->getTacticalModelByPos(0), nullptr);
    EXPECT_EQ(tactics->getTacticalModelByPos(0)->id, 501);
    // Tactic 501 lies at grid position 0, while 502 is held by general 1, as the next check shows.
    // A tactic in use is therefore not found on the grid.
    EXPECT_EQ(tactics->getTacticalGridByid(502), nullptr);
    EXPECT_EQ(generals->getGeneralModel(1)->tactical[0], 502);
    EXPECT_EQ(SoldierModelList::instance()->getSoul(8)->quality, 2);
    EXPECT_EQ(GeneralDataModel::instance()->getData()->second.command, 70);
    EXPECT_EQ(TroopsDataModel::instance()->getData()->second.attack, 60);
    // The order of the words matches the order of posting, although nothing was drained between
    // the requests.
    EXPECT_EQ(calls.names, (std::vector<std::string>{"members", "souls", "general", "troop"}));
}

// Posts edits in batches without waiting between them, then checks the callbacks and the resulting
// slots. A refused edit shows up as a missing word and as a value that stayed put, and the edits
// queued after it must still go through.
TEST_F(DemoArmyTest, FormationEditsComeBackWithTheirBlocksAndRefusalsCallNobody) {
    corps->getSevData(&calls);
    ASSERT_TRUE(drain());
    const int corpsId = corps->getCorpsId();
    GeneralListModel* generals = GeneralListModel::instance();
    // Removes the "members" left by the first fetch, so the list below holds the edits alone.
    calls.names.clear();

    corps->addGeneral(&calls, 3, 3);
    corps->setSoldier(&calls, corpsId, 3, 3);
    // One of the two setSoldier() calls is refused. s_id stays 3 below, so it is this one, with
    // soldier 5.
    corps->setSoldier(&calls, corpsId, 3, 5);
    corps->setGeneralPos(&calls, corpsId, 3, 2);
    // Skill 1 goes to position 2 of slot 3. Positions count from one here while the array counts
    // from zero, so it is found in skills[1].
    corps->setSkill(&calls, corpsId, 3, 1, 2);
    corps->setSkill(&calls, corpsId, 3, 2, 3);
    ASSERT_TRUE(drain());
    // Six edits were posted and four words came back: one soldier edit and one skill edit were
    // refused without a callback.
    EXPECT_EQ(calls.names, (std::vector<std::string>{"add", "soldier", "line", "skill"}));
    CropModel* third = corps->getSlot(3);
    EXPECT_EQ(third->general, generals->getGeneralModel(3));
    EXPECT_EQ(generals->getGeneralModel(3)->c_id, 3);
    EXPECT_EQ(third->s_id, 3);
    EXPECT_EQ(third->g_pos, 2);
    EXPECT_EQ(third->skills[1], SkillModelList::instance()->getSkillModel(1));
    EXPECT_EQ(corps->getWarScore(), (10 + 8 + 5) * 10);

    calls.names.clear();
    corps->unsetSkill(&calls, corpsId, 3, 2);
    corps->outGeneral(&calls, 2);
    SoldierModelList::instance()->doAddSoldier(&calls, 4);
    // Has to stay behind outGeneral(): its reply brings the members as they are after the removal,
    // and the last check depends on that.
    SoldierModelList::instance()->upLvScience(&calls, 1);
    ASSERT_TRUE(drain());
    EXPECT_EQ(calls.names, (std::vector<std::string>{"unskill", "out", "unlock", "science"}));
    EXPECT_EQ(third->skills[1], nullptr);
    // The removal's reply carries the roster, not the members: the general forgets its slot.
    EXPECT_EQ(generals->getGeneralModel(2)->c_id, 0);
    // The science reply's members block empties slot 2 on the client too.
    EXPECT_EQ(corps->getSlot(2)->general, nullptr);
}

// Fetches the roster and then the legion a second time. Slots hold plain pointers to generals, so
// after either fetch they must point at the objects the roster holds now, not at earlier ones.
TEST_F(DemoArmyTest, RosterFetchedAgainKeepsTheSlotsOnLiveGenerals) {
    corps->getSevData(&calls);
    ASSERT_TRUE(drain());
    GeneralListModel* generals = GeneralListModel::instance();
    generals->getGenerals();
    ASSERT_TRUE(drain());
    EXPECT_EQ(corps->getSlot(1)->general, generals->getGeneralModel(1));
    // Fetches the legion again without naming a listener, this time with the roster already
    // loaded.
    corps->sendGetSevData();
    ASSERT_TRUE(drain());
    EXPECT_EQ(corps->getSlot(2)->general, generals->getGeneralModel(2));
    EXPECT_EQ(generals->getGeneralModel(2)->c_id, 2);
    // Clearing SetFile reaches the roster too, which then reports itself as not loaded.
    SetFile::instance()->clearData();
    EXPECT_FALSE(generals->isLoaded());
}

} // namespace
} // namespace Korvane
