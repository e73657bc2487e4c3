// The tribute panel headless: announced ships join the model and take the first free slot, malformed
// announcements change nothing, and a placed ship sits on its lane with the lane's drawing order.
#include "item/KvTributePanel.h"
#include "support/TempFolder.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "item/KvTributeScene.h"
#include "model/ShipModel.h"
#include "model/ShipModelList.h"
#include "support/SampleAssets.h"
#include "ui/KvButton.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Korvane;

namespace {

class TributePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        KvTest::useSampleAssets(folder.path());
        ShipModelList::instance()->clearData();
        panel = KvTributePanel::create();
        ASSERT_NE(panel, nullptr);
        panel->retain();
    }
    void TearDown() override {
        panel->release();
        ShipModelList::instance()->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    int shipsAtSea() const { return static_cast<int>(ShipModelList::instance()->ships().size()); }

    KvTest::TempFolder folder{"kvtribute"};
    KvTributePanel* panel = nullptr;
};

} // namespace

TEST_F(TributePanelTest, MalformedAnnouncementsAreDropped) {
    for (const char* text : {"", "1:2", "1:2:x", "a:2:3", "1:2:3:4", "1::3"}) {
        panel->newShipEnter(text);
        EXPECT_EQ(shipsAtSea(), 0) << text;
    }
    panel->newShipEnter(nullptr);
    EXPECT_EQ(shipsAtSea(), 0);
    for (KvButton* button : panel->shipButtons())
        EXPECT_EQ(panel->shipOf(button), nullptr);
}

TEST_F(TributePanelTest, ShipsTakeFreeSlotsAndSitOnTheirLanes) {
    srand48(7);
    const int slots = static_cast<int>(panel->shipButtons().size());
    for (int i = 0; i < slots + 2; ++i)
        panel->newShipEnter((std::to_string(900 + i) + ":1:0").c_str());
    EXPECT_EQ(shipsAtSea(), slots + 2);
    int carried = 0;
    float width = eng::Director::instance()->getWinSize().width;
    for (KvButton* button : panel->shipButtons()) {
        ShipModel* ship = panel->shipOf(button);
        ASSERT_NE(ship, nullptr);
        ++carried;
        EXPECT_EQ(ship->placed, 1);
        ASSERT_LT(ship->lane, 6);
        EXPECT_FLOAT_EQ(button->getPosition().y, ship->lane * 35 + 55.0f);
        EXPECT_EQ(button->getZOrder(), 5 - ship->lane);
        EXPECT_GE(button->getPosition().x, 0.0f);
        EXPECT_LT(button->getPosition().x, width < 1 ? 1.0f : width);
    }
    EXPECT_EQ(carried, slots);
    // Two ships found no free slot and wait unplaced for one.
    int waiting = 0;
    for (const ShipModel* ship : ShipModelList::instance()->ships())
        waiting += ship->placed ? 0 : 1;
    EXPECT_EQ(waiting, 2);
}

TEST_F(TributePanelTest, TheSceneReachesItsPanelOnlyOnceShown) {
    KvTributeScene* scene = KvTributeScene::scene();
    EXPECT_EQ(KvTributePanel::current(), nullptr);
    scene->addChild(panel, 0, KvTributePanel::kTag);
    EXPECT_EQ(KvTributePanel::current(), panel);
    KvTributeScene::releasescene();
    EXPECT_EQ(KvTributePanel::current(), nullptr);
}

TEST_F(TributePanelTest, ShipsTheModelDropsFreeTheirSlots) {
    panel->newShipEnter("901:1:0");
    ASSERT_NE(panel->shipOf(panel->shipButtons()[0]), nullptr);
    ShipModelList::instance()->clearData();
    panel->newShipEnter("902:1:0");
    ShipModel* carried = panel->shipOf(panel->shipButtons()[0]);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->id, 902);
    for (std::size_t i = 1; i < panel->shipButtons().size(); ++i)
        EXPECT_EQ(panel->shipOf(panel->shipButtons()[i]), nullptr);
}
