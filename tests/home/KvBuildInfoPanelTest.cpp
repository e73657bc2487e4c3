// The building info window on the real layer against the demo world: opened from the ring, its
// layout by type, the yield and cost boxes (top level, more than two resources, zero steps), and
// the buttons by state, after each answer and on the tick.
#include "BuildPanelFixture.h"

#include "home/KvBuildInfoPanel.h"
#include "home/KvBuildOut.h"
#include "home/KvBuildUpdate.h"
#include "model/KvBuildRes.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"

#include "engine/Clock.h"

namespace Korvane {

namespace {

void setDepot(const std::vector<int>& ids) {
    std::vector<ResourceModel*> list;
    for (int id : ids) {
        auto* r = new ResourceModel();
        r->info.id = id;
        r->info.name = "res" + std::to_string(id);
        r->num = 100;
        list.push_back(r);
    }
    ResourceListModel::instance()->setResources(list);
}

float winWidth() {
    return eng::Director::instance()->getWinSize().width;
}

} // namespace

class KvBuildInfoPanelTest : public BuildPanelFixture {
protected:
    void TearDown() override {
        ResourceListModel::instance()->setResources({});
        BuildPanelFixture::TearDown();
    }
};

TEST_F(KvBuildInfoPanelTest, TheRingOpensItAndAHouseShowsItsPeopleNeedsAndNextLevel) {
    setDepot({5001, 5003});
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuild* house = nodeOf(layer, 2);
    tapAt(screenOf(layer, house));
    ASSERT_EQ(layer->getSelected(), house);
    layer->onButtonClick(layer->getRing()->getInfoButton());
    KvBuildInfoPanel* panel = layer->getInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(find<KvBuildInfoPanel>(), panel);
    EXPECT_EQ(panel->m_delegate, layer);
    const KvBuildId* b = house->getBuildId();
    EXPECT_EQ(panel->getTitle()->getString(), b->res->name);
    EXPECT_EQ(panel->getTypeLabel()->getString(),
              std::string(commonText("b_t_name")) + ":" + commonText("b_t_name_1"));
    EXPECT_EQ(panel->getLevelLabel()->getString(), "当前等级：2");
    EXPECT_EQ(panel->getPeopleLabel()->getString(), "人口上限：" + std::to_string(b->levelRecord->out1));
    // One button, centred; no production button for a house.
    ASSERT_NE(panel->getUpgradeButton(), nullptr);
    EXPECT_EQ(panel->getProductButton(), nullptr);
    EXPECT_FLOAT_EQ(panel->getUpgradeButton()->getPositionX(), winWidth() / 2);
    EXPECT_EQ(title(panel->getUpgradeButton()), shown("Upgrade"));
    // Level 2 of people_need lists 5003 and 5004; the player's list knows only 5003.
    ASSERT_EQ(panel->getNeedEntries().size(), 1u);
    EXPECT_EQ(panel->getNeedEntries()[0]->getPosition(), eng::Point(120, 110));
    // Storage boxes for this level and the next; the cost of level 3 shows only what is known.
    EXPECT_EQ(panel->getNowOut()->getMode(), 11);
    EXPECT_EQ(panel->getNowOut()->getLines()[0]->getString(),
              std::string(commonText("store_size")) + ":" + std::to_string(b->levelRecord->out1));
    EXPECT_TRUE(panel->getNextOut()->isVisible());
    ASSERT_NE(panel->getNextRecord(), nullptr);
    EXPECT_EQ(panel->getNextRecord()->lv, 3);
    EXPECT_EQ(panel->getCost()->getTitle()->getString(), commonText("upgrade_need_res"));
    EXPECT_NE(panel->getCost()->getSlot(0), nullptr) << "coin is known";
    EXPECT_EQ(panel->getCost()->getSlot(1), nullptr) << "wood is not";

    // Upgrading from here goes to the layer; its answer turns the button into "finish now".
    panel->onButtonClick(panel->getUpgradeButton());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("build/upBuildLv").size(), 1u);
    EXPECT_EQ(house->getBuildId()->state, KvBuildId::Upgrading);
    EXPECT_EQ(title(panel->getUpgradeButton()), shown("OverUpgrade"));
    EXPECT_TRUE(panel->getUpgradeTime()->isVisible());
    const std::string before = panel->getUpgradeTime()->getString();
    // Two ticks: the label shows whole seconds and a tick may land just before a second turns.
    eng::TestKit::advance(2.1f);
    EXPECT_NE(panel->getUpgradeTime()->getString(), before) << "the tick counts down";
    // Closing lets the layer forget it.
    panel->onButtonClick(panel->getCloseButton());
    EXPECT_EQ(layer->getInfoPanel(), nullptr);
}

TEST_F(KvBuildInfoPanelTest, AProducerShowsTwoButtonsAndFollowsItsStates) {
    setDepot({5001, 5004});
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuild* lumber = nodeOf(layer, 6);
    KvBuildId* b = lumber->getBuildId();
    layer->openInfo(lumber);
    KvBuildInfoPanel* panel = layer->getInfoPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getUpgradeButton()->getPosition(), eng::Point(150, 25));
    ASSERT_NE(panel->getProductButton(), nullptr);
    EXPECT_EQ(panel->getProductButton()->getPosition(), eng::Point(winWidth() - 150, 25));
    EXPECT_EQ(panel->getPeopleLabel()->getString(),
              "占用人口：" + std::to_string(b->levelRecord->need_people));
    // Level 1 of the lumber yard: 4 every 90 s up to 240, so 60 steps.
    KvBuildOut* now = panel->getNowOut();
    EXPECT_EQ(now->getMode(), KvBuildOut::kProductMode);
    EXPECT_EQ(now->getLines()[0]->getString(), std::string(commonText("out_value")) + ": 240");
    EXPECT_EQ(now->getLines()[1]->getString(), std::string(commonText("out_time")) + ": 01:30:00");
    EXPECT_EQ(now->getLines()[2]->getString(), "每次产出：4");
    EXPECT_EQ(now->getPosition(), eng::Point(120, 60));
    EXPECT_EQ(panel->getNextOut()->getPosition(), eng::Point(280, 60));

    // Production through the layer (the demo world refuses the first run, so it is scripted here).
    const long t = eng::Clock::unixTime();
    world.game().reply(
        "process/doBuildOut",
        devserver::GameReply::json(
            "{\"state\":\"1\",\"process|dobuildout\":{\"is_ok\":1,\"start_time\":" + std::to_string(t) +
            ",\"end_time\":" + std::to_string(t + 600) + ",\"out\":\"5004:240:90:4\"}}"));
    panel->onButtonClick(panel->getProductButton());
    ASSERT_TRUE(settle());
    EXPECT_EQ(b->state, KvBuildId::Producing);
    EXPECT_EQ(panel->getShownState(), KvBuildId::Producing);
    EXPECT_EQ(title(panel->getProductButton()), shown("Gain"));
    EXPECT_FALSE(panel->getProductButton()->isEnable());
    EXPECT_FALSE(panel->getUpgradeButton()->isEnable());
    EXPECT_TRUE(panel->getProductTime()->isVisible());

    // Output ready: the next tick enables "Gain"; full hides the time.
    b->state = KvBuildId::OutputReady;
    panel->updateTime();
    EXPECT_TRUE(panel->getProductButton()->isEnable());
    EXPECT_EQ(title(panel->getProductButton()), shown("Gain"));
    b->state = KvBuildId::Full;
    panel->updateTime();
    EXPECT_FALSE(panel->getProductTime()->isVisible());
    // Collected: back to "Product".
    panel->gain();
    EXPECT_EQ(title(panel->getProductButton()), shown("Product"));
    EXPECT_TRUE(panel->getUpgradeButton()->isEnable());
    // Idle again on the tick: both buttons enabled, the level redrawn.
    b->state = KvBuildId::Idle;
    panel->updateTime();
    EXPECT_TRUE(panel->getProductButton()->isEnable());
    EXPECT_EQ(title(panel->getUpgradeButton()), shown("Upgrade"));

    // A building already upgrading opens with "finish now" and production off.
    b->state = KvBuildId::Upgrading;
    b->localEnd = static_cast<int>(eng::Clock::unixTime()) + 30;
    KvBuildInfoPanel* again = KvBuildInfoPanel::create(lumber, layer);
    EXPECT_EQ(title(again->getUpgradeButton()), shown("OverUpgrade"));
    EXPECT_FALSE(again->getProductButton()->isEnable());
    EXPECT_EQ(again->getUpgradeTime()->getString(), "00:00:30");
    b->state = KvBuildId::Idle;
}

TEST_F(KvBuildInfoPanelTest, DecorationsTopLevelsAndOddRecordsShowWhatTheyCan) {
    setDepot({5001, 5003, 5004});
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    // A decoration: name, description, type line and picture only.
    KvBuild* flowers = nodeOf(layer, 30, 3);
    ASSERT_NE(flowers, nullptr);
    KvBuildInfoPanel* deco = KvBuildInfoPanel::create(flowers, layer);
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->getUpgradeButton(), nullptr);
    EXPECT_EQ(deco->getLevelLabel(), nullptr);
    EXPECT_EQ(deco->getNowOut(), nullptr);
    EXPECT_EQ(deco->getCost(), nullptr);
    deco->updateTime();

    // A house at its top level: "upgrade_max", no slots, no next box.
    KvBuild* house = nodeOf(layer, 4);
    KvBuildId* b = house->getBuildId();
    const uint16_t level = b->level;
    KvBuildAttriRes* record = b->levelRecord;
    b->level = 5;
    b->levelRecord = KvHomeInfo::getHomeInfo()->getBuildAttriRes(b->id, 5);
    KvBuildInfoPanel* top = KvBuildInfoPanel::create(house, layer);
    EXPECT_EQ(top->getNextRecord(), nullptr);
    EXPECT_EQ(top->getCost()->getTitle()->getString(), commonText("upgrade_max"));
    EXPECT_FALSE(top->getCost()->getTimeLine()->isVisible());
    EXPECT_EQ(top->getCost()->getSlot(0), nullptr);
    EXPECT_FALSE(top->getNextOut()->isVisible());
    // people_need of level 5 lists 5003, 5004 and 5005; the unknown one is skipped, the rest in a row.
    ASSERT_EQ(top->getNeedEntries().size(), 2u);
    EXPECT_EQ(top->getNeedEntries()[1]->getPosition(), eng::Point(200, 110));
    b->level = level;
    b->levelRecord = record;

    // Three needed resources: only the first two are shown.
    KvBuildUpdate* cost = KvBuildUpdate::create();
    KvBuildAttriRes three;
    three.need_time = 65;
    three.need_res = {{5001, 10}, {5003, 20}, {5004, 30}};
    cost->setAttriRes(&three);
    EXPECT_NE(cost->getSlot(0), nullptr);
    EXPECT_NE(cost->getSlot(1), nullptr);
    EXPECT_EQ(cost->getSlot(2), nullptr);
    EXPECT_EQ(cost->getTimeLine()->getString(), std::string(commonText("upgrade_need_time")) + ": 00:01:05");

    // Zero seconds or zero amount per step: a fill time of 0, not a division by zero.
    KvBuildOut* box = KvBuildOut::create(0, KvBuildOut::kProductMode);
    for (auto numbers : {std::pair<uint16_t, uint16_t>{0, 4}, std::pair<uint16_t, uint16_t>{90, 0}}) {
        KvBuildAttriRes zero;
        zero.out2 = numbers.first;
        zero.out3 = numbers.second;
        zero.out4 = 240;
        EXPECT_EQ(KvBuildOut::fillSeconds(zero, 1), 0);
        box->setAttriRes(&zero);
        EXPECT_EQ(box->getLines()[1]->getString(), std::string(commonText("out_time")) + ": 00:00:00");
    }
    EXPECT_EQ(box->getCaption()->getString(), commonText("level_0"));
}

} // namespace Korvane
