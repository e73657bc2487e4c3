// The building node's timers on the test clock, production stages and the zero cases, level digits,
// the ring's buttons by kind and state, and the build queue's heights, texts and countdowns; on the
// default city of the real map layer.
#include "HomeCityFixture.h"

#include "home/KvBuildDelegate.h"
#include "model/KvCreateQueue.h"
#include "ui/KvColorLabel.h"

#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"

#include <climits>

namespace Korvane {

namespace {

const int kHouse = 101001;
const int kFarm = 103001;
const int kMainHall = 112001;
const int kBarracks = 111001;

struct FinishRecorder : KvBuildDelegate {
    void sendfinishBuild(KvBuildId* building, int isNow) override {
        ++calls;
        last = building;
        lastNow = isNow;
    }
    int calls = 0;
    KvBuildId* last = nullptr;
    int lastNow = -1;
};

int now() {
    return static_cast<int>(eng::Clock::unixTime());
}

} // namespace

class KvBuildTest : public HomeCityFixture {
protected:
    void SetUp() override {
        HomeCityFixture::SetUp();
        layer = enterHome();
        ASSERT_NE(layer, nullptr);
    }
    // The server clock agrees with the device.
    static void serverAtDevice() { UserData::instance()->setServerTimeAtLogin(now()); }

    KvHomeLayer* layer = nullptr;
    FinishRecorder recorder;
};

TEST_F(KvBuildTest, AConstructionEndPassedDuringAPauseFinishesExactlyOnce) {
    serverAtDevice();
    KvBuild* house = firstOfKind(layer, kHouse);
    ASSERT_NE(house, nullptr);
    house->m_delegate = &recorder;
    house->startCreate(now() + 5);
    EXPECT_EQ(house->getBuildId()->state, KvBuildId::Building);
    EXPECT_EQ(house->getSprite()->getColor(), KvBuild::kBuilding);
    EXPECT_EQ(house->getBuildId()->timerLength, 5) << "the sample house level 1 takes 5 s";
    EXPECT_TRUE(house->getProgress()->isVisible());
    EXPECT_FLOAT_EQ(house->getProgress()->getScaleX(), 0.0f);
    eng::Clock::advance(2);
    house->updateTime();
    EXPECT_FLOAT_EQ(house->getProgress()->getScaleX(), 0.4f);
    // A pause: the clock runs on without ticks, far past the end.
    eng::Clock::advance(600);
    house->updateTime();
    house->updateTime();
    house->updateTime();
    EXPECT_EQ(recorder.calls, 1);
    EXPECT_EQ(recorder.last, house->getBuildId());
    EXPECT_EQ(recorder.lastNow, 0);
    EXPECT_FLOAT_EQ(house->getProgress()->getScaleX(), 1.0f);

    // A timer without length shows a full bar at once; an end far ahead shows an empty one.
    KvBuildId* b = house->getBuildId();
    house->startCreate(now() + 30);
    b->timerLength = 0;
    house->updateTime();
    EXPECT_FLOAT_EQ(house->getProgress()->getScaleX(), 1.0f);
    house->startCreate(now() + 100000);
    EXPECT_FLOAT_EQ(house->getProgress()->getScaleX(), 0.0f);
    house->overCreate();
    EXPECT_EQ(b->state, KvBuildId::Idle);
    EXPECT_FALSE(house->getProgress()->isVisible());
    EXPECT_EQ(house->shownLevel(), 1);
}

TEST_F(KvBuildTest, ProductionStagesFollowTheStepsAndZeroStepsMakeNothing) {
    serverAtDevice();
    KvBuild* farm = firstOfKind(layer, kFarm);
    ASSERT_NE(farm, nullptr);
    KvBuildId* b = farm->getBuildId();
    b->joined = 1;
    // 60 s a step, 10 a step, 600 in all: a 3600 s run.
    b->setProductInfo(now(), now() + 3600, "5003:600:60:10");
    farm->startProduct();
    EXPECT_EQ(b->timerLength, 3600);
    EXPECT_EQ(b->state, KvBuildId::Producing);
    struct Step {
        int at;
        int produced;
        int state;
    };
    // After 59 s nothing; at 181 s 30 made and stage 3; half the run stage 4; the end stage 5.
    const Step steps[] = {{59, 0, 2}, {181, 30, 3}, {1800, 300, 4}, {3600, 600, 5}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        farm->countOut(s.at);
        EXPECT_EQ(b->produced, s.produced);
        EXPECT_EQ(b->state, s.state);
        EXPECT_EQ(farm->shownAmount(), s.produced);
    }
    EXPECT_TRUE(farm->getStageSprite() && farm->getStageSprite()->isVisible());

    // A capacity beyond the int range over one-second steps: the count stops at the int's edge.
    b->product.out4 = 4000000000u;
    b->product.out2 = 1;
    b->product.out3 = 65535;
    farm->startProduct();
    farm->countOut(b->timerLength);
    EXPECT_EQ(b->produced, INT_MAX);

    // Zero seconds or zero amount per step: no length, nothing made, no division by zero.
    for (const char* text : {"5003:600:0:10", "5003:600:60:0"}) {
        SCOPED_TRACE(text);
        b->product.init();
        b->setProductInfo(now(), now() + 600, text);
        farm->startProduct();
        EXPECT_EQ(b->timerLength, 0);
        farm->countOut(500);
        EXPECT_EQ(b->produced, 0);
        EXPECT_EQ(b->state, KvBuildId::Producing);
        eng::Clock::advance(700);
        farm->updateTime();
        EXPECT_EQ(b->produced, 0);
    }
}

TEST_F(KvBuildTest, ABuildingCutOffFromTheRoadsNeverShowsItsOutput) {
    serverAtDevice();
    KvBuild* farm = firstOfKind(layer, kFarm);
    ASSERT_NE(farm, nullptr);
    KvBuildId* b = farm->getBuildId();
    b->setProductInfo(now() - 4000, now() - 400, "5003:600:60:10");
    farm->startProduct();
    // Every road leaves the model: nothing joins the farm any more.
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    for (KvBuildId* road : std::vector<KvBuildId*>(home->getRoads()))
        road->joined = 0;
    for (int i = 0; i < 5; ++i) {
        farm->reJoin();
        farm->updateTime();
        eng::Clock::advance(60);
    }
    EXPECT_FALSE(farm->getOpSprite()->isVisible());
    EXPECT_FALSE(farm->cangain());
    EXPECT_TRUE(farm->getRoadMark()->isVisible());
    // Joined again (the sample farm has no road beside it, so the flag is set by hand), the waiting
    // output can be collected.
    b->joined = 1;
    farm->updateTime();
    EXPECT_TRUE(farm->cangain());
    EXPECT_TRUE(farm->getOpSprite()->isVisible());
    farm->gain();
    EXPECT_EQ(b->state, KvBuildId::Idle);
    EXPECT_EQ(b->produced, 0);
    EXPECT_FALSE(farm->cangain());
}

TEST_F(KvBuildTest, ABuildingWithoutARoadShowsNoBubbleHoweverLongItProduces) {
    serverAtDevice();
    KvBuild* farm = firstOfKind(layer, kFarm);
    ASSERT_NE(farm, nullptr);
    KvBuildId* b = farm->getBuildId();
    farm->reJoin();
    ASSERT_EQ(b->joined, 0) << "the sample farm has no road beside it";
    // 60 s a step, 10 a step, 600 in all: ticks every second through whole steps past 180 s.
    b->setProductInfo(now(), now() + 3600, "5003:600:60:10");
    farm->startProduct();
    bool everShown = false;
    for (int second = 1; second <= 400; ++second) {
        eng::Clock::advance(1);
        farm->updateTime();
        everShown = everShown || farm->getOpSprite()->isVisible();
    }
    EXPECT_EQ(b->state, KvBuildId::OutputReady) << "production goes on unseen";
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(farm->cangain());
    // Joined, the same run offers its output at once.
    b->joined = 1;
    farm->updateTime();
    EXPECT_TRUE(farm->getOpSprite()->isVisible());
    EXPECT_TRUE(farm->cangain());
}

TEST_F(KvBuildTest, LevelDigitsGrowAndShrinkAndHousesShowTheirLevelPicture) {
    KvBuild* hall = firstOfKind(layer, kMainHall);
    ASSERT_NE(hall, nullptr);
    hall->setLV(12);
    EXPECT_EQ(hall->shownLevel(), 12);
    ASSERT_GE(hall->getLevelDigits().size(), 2u);
    hall->setLV(3);
    EXPECT_EQ(hall->shownLevel(), 3);
    EXPECT_FALSE(hall->getLevelDigits()[1]->isVisible());
    KvBuild* house = firstOfKind(layer, kHouse);
    house->setLV(3);
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName("build_list_1001_2.png");
    EXPECT_TRUE(house->getSprite()->isFrameDisplayed(frame));
}

TEST_F(KvBuildTest, TheRingOffersWhatTheKindAndStateAllow) {
    KvBuildHuan* ring = layer->getRing();
    ASSERT_NE(ring, nullptr);
    struct Case {
        int kind;
        int state;
        bool strip, move, produce, upgrade, finishNow;
    };
    const Case cases[] = {
        {kFarm, KvBuildId::Upgrading, true, false, false, true, true},
        {kFarm, KvBuildId::Producing, true, true, false, false, false},
        {kFarm, KvBuildId::Idle, true, true, true, true, false},
        {kBarracks, KvBuildId::Building, false, false, false, true, true},
        {kBarracks, KvBuildId::Idle, false, true, false, true, false},
        {188101, KvBuildId::Idle, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " state " << c.state);
        KvBuild* node = firstOfKind(layer, c.kind);
        if (c.kind == 188101)
            for (KvBuild* n : layer->getBuilds())
                if (n->getBuildId()->isRoad()) node = n;
        ASSERT_NE(node, nullptr);
        const int8_t saved = node->getBuildId()->state;
        // The producing case starts from an enabled move button, which it leaves as it was.
        ring->getMoveButton()->setIsEnable(true);
        node->getBuildId()->state = static_cast<int8_t>(c.state);
        ring->show(node->getBuildId());
        EXPECT_EQ(ring->getOutputStrip()->isVisible(), c.strip);
        EXPECT_EQ(ring->getMoveButton()->isEnable(), c.move);
        EXPECT_EQ(ring->getProduceButton()->isEnable(), c.produce);
        EXPECT_EQ(ring->getUpgradeButton()->isEnable(), c.upgrade);
        EXPECT_EQ(ring->isFinishNow(), c.finishNow);
        EXPECT_EQ(ring->getUpgradeButton()->getUpFrameName(),
                  c.finishNow ? "mycity_list_build_complete.png" : "mycity_list_build_up.png");
        node->getBuildId()->state = saved;
    }
}

class KvBuildCteQueueTest : public HomeCityFixture {};

TEST_F(KvBuildCteQueueTest, TheQueueBoxFitsItsEntriesAndNeverCountsBelowZero) {
    UserData::instance()->setServerTimeAtLogin(now());
    KvBuildCteQueue* queue = KvBuildCteQueue::instance();
    ASSERT_NE(queue, nullptr);
    scene->addChild(queue);
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->clearbuild();
    KvBuildId* house = home->getNewBuild(home->getBuildRes(kHouse));
    house->serverId = 77;
    house->level = 3;
    house->localEnd = now() + 65;
    home->addNewBuild(house);
    int nextId = 1;
    // Each load is a queue of new entries; the model keeps the earlier ones, so every load starts over.
    auto load = [&](const std::vector<int>& buildings) {
        home->clearbuild();
        house = home->getNewBuild(home->getBuildRes(kHouse));
        house->serverId = 77;
        house->level = 3;
        house->localEnd = now() + 65;
        home->addNewBuild(house);
        std::string list;
        for (std::size_t i = 0; i < buildings.size(); ++i)
            list += (i ? "," : "") + std::string("{\"id\":") + std::to_string(nextId++) +
                    ",\"v_id\":1,\"b_l_id\":" + std::to_string(buildings[i]) + ",\"end_time\":0,\"type\":1}";
        home->readqueueJosn(("{\"queue\":[" + list + "]}").c_str());
        queue->showQueue();
    };
    load({});
    EXPECT_EQ(queue->getContentSize().height, 75);
    load({0});
    EXPECT_EQ(queue->getContentSize().height, 75);
    ASSERT_EQ(queue->getItems().size(), 1u);
    EXPECT_EQ(queue->getItems()[0]->getLabel()->runAt(0)->getString(), homeText("home_8"));
    EXPECT_FALSE(queue->getItems()[0]->getButton()->isVisible());
    load({77, 0, 0, 0});
    EXPECT_EQ(queue->getContentSize().height, 135);
    EXPECT_EQ(queue->getUsageLabel()->getString(), "1/4");
    KvBuildCteQueue::ScrollItem* line = queue->getItems()[0];
    EXPECT_EQ(line->getLabel()->runAt(1)->getString(), "3->4  ");
    EXPECT_EQ(line->getLabel()->runAt(2)->getString(), "00:01:05");
    EXPECT_TRUE(line->getButton()->isVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(queue->getItems()[i]->getPositionY(), 135 - 25 - 20 * i)
            << "laid from the new height";
    house->level = 0;
    line->loadData(line->getEntry());
    EXPECT_EQ(line->getLabel()->runAt(1)->getString(), homeText("home_7"));
    eng::Clock::advance(600);
    queue->updateTime();
    EXPECT_EQ(line->getLabel()->runAt(2)->getString(), "00:00:00") << "never a negative time";
    // An entry whose building was demolished shows as free.
    home->removeBuild(house);
    queue->showQueue();
    EXPECT_EQ(line->getLabel()->runAt(0)->getString(), homeText("home_8"));
    // Shrinking hides the lines beyond the entries.
    load({0, 0});
    EXPECT_EQ(queue->getContentSize().height, 95);
    ASSERT_EQ(queue->getItems().size(), 4u);
    EXPECT_TRUE(queue->getItems()[1]->isVisible());
    EXPECT_FALSE(queue->getItems()[2]->isVisible());
    EXPECT_FALSE(queue->getItems()[3]->isVisible());
    // A server's list of 10,000 entries is counted whole but drawn only as far as the window holds.
    load(std::vector<int>(10000, 0));
    EXPECT_EQ(queue->getUsageLabel()->getString(), "0/10000");
    EXPECT_EQ(queue->getItems().size(), static_cast<std::size_t>(KvBuildCteQueue::kMaxLines));
    EXPECT_EQ(queue->getContentSize().height, KvBuildCteQueue::kMaxLines * 20 + 55);
    // The tab tucks the box away and brings it back.
    queue->onButtonClick(queue->getCloseTab());
    eng::TestKit::step(30);
    EXPECT_FLOAT_EQ(queue->getPositionX(), -KvBuildCteQueue::kWidth);
    EXPECT_TRUE(queue->getOpenTab()->isVisible());
    queue->onButtonClick(queue->getOpenTab());
    eng::TestKit::step(30);
    EXPECT_FLOAT_EQ(queue->getPositionX(), 0);
    home->clearbuild();
}

} // namespace Korvane
