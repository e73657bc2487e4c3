// The bag's slots and the "Package|upPackageItem" block: positions 1..size, a fresh bag replacing
// the old one, removals by slot, and entries for slots the bag does not have.
#include "model/PackList.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/EquipListDelegate.h"
#include "model/IPackItem.h"
#include "model/PackListDelegate.h"
#include "model/UpItemInfo.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using Korvane::KvJsonParser;
using Korvane::PackList;
using Korvane::PackListDelegate;

namespace {

struct Listener : PackListDelegate {
    int calls = 0;
    void onPackSel(unsigned char code) override {
        ++calls;
        EXPECT_EQ(code, 160);
    }
};

class PackListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        bag = PackList::instance();
        bag->clearData();
        bag->listeners.push_back(&listener);
    }
    void TearDown() override {
        bag->destroy(&listener);
        bag->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    void apply(const char* reply) { bag->updateItem(KvJsonParser::readJsonObject(reply)); }

    PackList* bag = nullptr;
    Listener listener;
};

} // namespace

TEST_F(PackListTest, SlotsAreNumberedFromOneAndNeverShrink) {
    bag->setPackLen(40);
    EXPECT_EQ(bag->getGridByPos(40)->position, 40);
    EXPECT_EQ(bag->getGridByPos(0), nullptr);
    EXPECT_EQ(bag->getGridByPos(41), nullptr);
    bag->setPackLen(30);
    EXPECT_EQ(bag->getPackLen(), 40);
}

TEST_F(PackListTest, FreshBagLeavesExactlyTheNewEntries) {
    bag->setPackLen(10);
    apply(R"({"Package|upPackageItem":{"is_new":0,"info":[{"id":1,"pos":1,"item_id":3001,"item_type":3,)"
          R"("item_num":2},{"id":2,"pos":2,"item_id":3002,"item_type":3,"item_num":5}]}})");
    EXPECT_EQ(bag->getUseGridNum(), 2);
    apply(R"({"Package|upPackageItem":{"is_new":1,"info":[{"id":7,"pos":4,"item_id":3003,"item_type":3,)"
          R"("item_num":1},{"id":8,"pos":6,"item_id":3001,"item_type":3,"item_num":9}]}})");
    EXPECT_EQ(bag->getUseGridNum(), 2);
    ASSERT_NE(bag->getItemByPos(4), nullptr);
    EXPECT_EQ(bag->getItemByPos(4)->name(), "招募令");
    EXPECT_EQ(bag->getItemByPos(6)->num(), 9);
    EXPECT_EQ(bag->getItemByPos(6)->pid(), 8);
    EXPECT_EQ(bag->getItemByPos(1), nullptr);
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(PackListTest, RemovalsAndEntriesOutsideTheBag) {
    bag->setPackLen(3);
    apply(R"({"Package|upPackageItem":{"info":[{"id":1,"pos":1,"item_id":3001,"item_type":3,"item_num":2},)"
          R"({"id":2,"pos":9,"item_id":3001,"item_type":3,"item_num":2},)"
          R"({"id":3,"pos":2,"item_id":424242,"item_type":3,"item_num":1}]}})");
    EXPECT_EQ(bag->getUseGridNum(), 2);
    EXPECT_EQ(bag->getItemByPos(2)->name(), "");
    apply(R"({"Package|upPackageItem":{"del":[1,7]}})");
    EXPECT_EQ(bag->getItemByPos(1), nullptr);
    EXPECT_EQ(bag->getUseGridNum(), 1);
    apply(R"({"unrelated":{"del":[2]}})");
    EXPECT_EQ(bag->getUseGridNum(), 1);
    EXPECT_EQ(listener.calls, 2);
}

namespace {

struct EquipListener : Korvane::EquipListDelegate {
    int calls = 0;
    void onEquipSel(unsigned char code) override {
        ++calls;
        EXPECT_EQ(code, 161);
    }
};

} // namespace

TEST_F(PackListTest, EquipmentPiecesAreOwnedByTheEquipmentListAndPlacedInSlots) {
    Korvane::EquipList* equips = Korvane::EquipList::instance();
    EquipListener equipListener;
    equips->listener = &equipListener;
    bag->setPackLen(5);
    apply(
        R"({"Equipment|upItemsInfo":{"is_new":1,"info":[{"id":9001,"e_id":102,"quality":3,"enhanced_lv":47,)"
        R"("star_lv":"1:10|2","attribute":"4:12|0","reset_info":"2-5:10|0:7|6:0","g_id":0}]},)"
        R"("Package|upPackageItem":{"info":[{"id":31,"pos":2,"item_id":102,"item_type":2,"item_num":1,)"
        R"("content":9001},{"id":32,"pos":3,"item_id":101,"item_type":2,"item_num":1,"content":9002}]}})");
    ASSERT_EQ(equips->equips().size(), 2u);
    Korvane::Equip* piece = equips->getEquipByEid(9001);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "铁枪");
    EXPECT_EQ(piece->getQuality(), 3);
    ASSERT_EQ(piece->attributes().size(), 1u);
    EXPECT_EQ(bag->getItemByPos(2), piece);
    EXPECT_EQ(piece->pid(), 31);
    EXPECT_EQ(bag->getItemByPos(3)->itemType(), 2);
    EXPECT_EQ(bag->getItemByPos(3)->name(), "青铜剑");
    EXPECT_EQ(equipListener.calls, 2);

    // A piece dropped by the equipment block leaves its slot too.
    apply(R"({"Equipment|upItemsInfo":{"del":[9001]}})");
    EXPECT_EQ(equips->getEquipByEid(9001), nullptr);
    EXPECT_EQ(bag->getItemByPos(2), nullptr);
    EXPECT_EQ(bag->getUseGridNum(), 1);

    bag->clearData();
    EXPECT_TRUE(equips->equips().empty());
    equips->listener = nullptr;
}

TEST(UpItemInfoTest, ResetOffersNeedBothNumbers) {
    Korvane::UpItemInfo state;
    state.decode(Korvane::KvJsonParser::readJsonObject(
        R"({"id":1,"star_lv":"0","attribute":"","reset_info":"2-5:10|0:7|6:0"})"));
    ASSERT_EQ(state.resets.size(), 1u);
    EXPECT_EQ(state.resets[0].number, 2);
    EXPECT_EQ(state.resets[0].id, 5);
    EXPECT_EQ(state.resets[0].value, 10);
    EXPECT_TRUE(state.stars.empty());
    EXPECT_TRUE(state.attributes.empty());
    eng::AutoreleasePool::instance().drain();
}
