// The bag's slots and the "Package|upPackageItem" block: positions 1..size, a fresh bag replacing
// the old one, removals by slot, and entries for slots the bag does not have.
#include "model/PackList.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/EquipListDelegate.h"
#include "model/GeneralListModel.h"
#include "model/IPackItem.h"
#include "model/PackListDelegate.h"
#include "model/UpItemInfo.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using Korvane::KvJsonParser;
using Korvane::PackList;
using Korvane::PackListDelegate;

namespace {

// Feeds parsed replies straight into updateItem, without a server, and checks slots, equipment
// list and listeners. One reply may carry an equipment block, a bag block, both or neither. Pieces
// belong to the equipment list and slots merely point at them, while a prop taken out of its slot
// passes to the caller. The bag needs its size from setPackLen before entries can be placed, and
// the singletons are cleared around each test.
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
        // setPackLen never lowers the size, so a test that wants a small bag relies on this to
        // start over.
        bag->clearData();
        bag->listeners.push_back(&listener);
    }
    void TearDown() override {
        // The listener is a member of the fixture, so the bag must forget its address before the
        // fixture is destroyed.
        bag->destroy(&listener);
        bag->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    // Takes the whole reply, not one member, so that a test can also pass equipment blocks or
    // unrelated ones.
    void apply(const char* reply) { bag->updateItem(KvJsonParser::readJsonObject(reply)); }

    PackList* bag = nullptr;
    Listener listener;
};

} // namespace

TEST_F(PackListTest, SlotsAreNumberedFromOneAndNeverShrink) {
    bag->setPackLen(40);
    EXPECT_EQ(bag->getGridByPos(40)->position, 40);
    // Positions run from 1 to 40, both included; 0 and 41 give null instead of a neighbouring
    // slot.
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
    // With is_new 1 the entries in slots 1 and 2 go before 4 and 6 are filled; merging would have
    // given four.
    EXPECT_EQ(bag->getUseGridNum(), 2);
    ASSERT_NE(bag->getItemByPos(4), nullptr);
    EXPECT_EQ(bag->getItemByPos(4)->name(), "招募令");
    EXPECT_EQ(bag->getItemByPos(6)->num(), 9);
    EXPECT_EQ(bag->getItemByPos(6)->pid(), 8);
    EXPECT_EQ(bag->getItemByPos(1), nullptr);
    // One call for each applied block, not one for each entry.
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(PackListTest, RemovalsAndEntriesOutsideTheBag) {
    bag->setPackLen(3);
    apply(R"({"Package|upPackageItem":{"info":[{"id":1,"pos":1,"item_id":3001,"item_type":3,"item_num":2},)"
          R"({"id":2,"pos":9,"item_id":3001,"item_type":3,"item_num":2},)"
          R"({"id":3,"pos":2,"item_id":424242,"item_type":3,"item_num":1}]}})");
    // Slot 9 does not exist in a bag of 3, so that entry is dropped. Item 424242 has no sheet row,
    // yet it still takes slot 2, with an empty name.
    EXPECT_EQ(bag->getUseGridNum(), 2);
    EXPECT_EQ(bag->getItemByPos(2)->name(), "");
    apply(R"({"Package|upPackageItem":{"del":[1,7]}})");
    EXPECT_EQ(bag->getItemByPos(1), nullptr);
    EXPECT_EQ(bag->getUseGridNum(), 1);
    apply(R"({"unrelated":{"del":[2]}})");
    // A "del" under another member is ignored, and the listener count below stays at the two
    // earlier replies.
    EXPECT_EQ(bag->getUseGridNum(), 1);
    EXPECT_EQ(listener.calls, 2);
}

namespace {

struct EquipListener : Korvane::EquipListDelegate {
    int calls = 0;
    // Checks the code inside the call, so the tests only have to compare the number of calls.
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
    // Piece 9002 is missing from the equipment block; the bag entry that names it in content
    // creates it from item_id 101.
    ASSERT_EQ(equips->equips().size(), 2u);
    Korvane::Equip* piece = equips->getEquipByEid(9001);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "铁枪");
    EXPECT_EQ(piece->getQuality(), 3);
    // "4:12|0" yields one attribute, as the bare 0 is dropped.
    ASSERT_EQ(piece->attributes().size(), 1u);
    EXPECT_EQ(bag->getItemByPos(2), piece);
    // The bag's own id for the entry, 31, is stored on the piece and is distinct from the piece id
    // 9001.
    EXPECT_EQ(piece->pid(), 31);
    EXPECT_EQ(bag->getItemByPos(3)->itemType(), 2);
    EXPECT_EQ(bag->getItemByPos(3)->name(), "青铜剑");
    // One call comes from the equipment block and one after the bag block.
    EXPECT_EQ(equipListener.calls, 2);

    // A piece dropped by the equipment block leaves its slot too.
    apply(R"({"Equipment|upItemsInfo":{"del":[9001]}})");
    EXPECT_EQ(equips->getEquipByEid(9001), nullptr);
    EXPECT_EQ(bag->getItemByPos(2), nullptr);
    EXPECT_EQ(bag->getUseGridNum(), 1);

    bag->clearData();
    // Clearing the bag clears the equipment list as well, so no slot can point to a piece that is
    // gone.
    EXPECT_TRUE(equips->equips().empty());
    equips->listener = nullptr;
}

TEST(UpItemInfoTest, ResetOffersNeedBothNumbers) {
    Korvane::UpItemInfo state;
    state.decode(Korvane::KvJsonParser::readJsonObject(
        R"({"id":1,"star_lv":"0","attribute":"","reset_info":"2-5:10|0:7|6:0"})"));
    // "2-5:10" is kept as number 2, id 5, value 10. "0:7" has no id and "6:0" no value, so both
    // are dropped.
    ASSERT_EQ(state.resets.size(), 1u);
    EXPECT_EQ(state.resets[0].number, 2);
    EXPECT_EQ(state.resets[0].id, 5);
    EXPECT_EQ(state.resets[0].value, 10);
    EXPECT_TRUE(state.stars.empty());
    EXPECT_TRUE(state.attributes.empty());
    eng::AutoreleasePool::instance().drain();
}

namespace {

// Records which listener was told, in order.
struct OrderLog : Korvane::EquipListDelegate, PackListDelegate {
    std::string calls;
    // An unexpected code leaves a "?" in the string, which makes the comparison of the order fail.
    void onEquipSel(unsigned char code) override { calls += code == 161 ? "E" : "?"; }
    void onPackSel(unsigned char code) override { calls += code == 160 ? "P" : "?"; }
};

// Starting state of several tests: piece 9001 in slot 2, piece 9002 in slot 3 and four of prop
// 3001 in slot 5. Three slots are used, so the bag needs at least five.
const char* const kTwoPieces =
    R"({"Equipment|upItemsInfo":{"is_new":1,"info":[{"id":9001,"e_id":102},{"id":9002,"e_id":201}]},)"
    R"("Package|upPackageItem":{"is_new":1,"info":[{"id":31,"pos":2,"item_id":102,"item_type":2,"item_num":1,)"
    R"("content":9001},{"id":32,"pos":3,"item_id":201,"item_type":2,"item_num":1,"content":9002},)"
    R"({"id":33,"pos":5,"item_id":3001,"item_type":3,"item_num":4}]}})";

} // namespace

TEST_F(PackListTest, MovedPieceLeavesItsOldSlotAndSurvivesItsDelete) {
    Korvane::EquipList* equips = Korvane::EquipList::instance();
    bag->setPackLen(6);
    apply(kTwoPieces);
    Korvane::Equip* piece = equips->getEquipByEid(9001);
    ASSERT_EQ(bag->getItemByPos(2), piece);

    // The piece moves from slot 2 to slot 4; the server deletes slot 2 in a later reply.
    apply(R"({"Package|upPackageItem":{"info":[{"id":31,"pos":4,"item_id":102,"item_type":2,"item_num":1,)"
          R"("content":9001}]}})");
    EXPECT_EQ(bag->getItemByPos(4), piece);
    EXPECT_EQ(bag->getItemByPos(2), nullptr);
    // Slots 3 and 4; a piece left behind in slot 2 would make it three.
    EXPECT_EQ(bag->getEquipPackGrids().size(), 2u);
    apply(R"({"Package|upPackageItem":{"del":[2]}})");
    // Slot 2 is already empty when its delete arrives, so the piece must keep position 4 and bag
    // id 31.
    EXPECT_EQ(bag->getItemByPos(4), piece);
    EXPECT_EQ(piece->pos(), 4);
    EXPECT_EQ(piece->pid(), 31);
    EXPECT_EQ(bag->getGridByPid(31), bag->getGridByPos(4));

    // Moved and the old slot deleted in one block.
    apply(R"({"Package|upPackageItem":{"info":[{"id":31,"pos":6,"item_id":102,"item_type":2,"item_num":1,)"
          R"("content":9001}],"del":[4]}})");
    // The delete of slot 4 must not reach the piece that the same block has just moved to slot 6.
    EXPECT_EQ(bag->getItemByPos(6), piece);
    EXPECT_EQ(piece->pos(), 6);
    EXPECT_EQ(bag->getUseGridNum(), 3);

    // Deleting the slot it is in now does let go of it.
    apply(R"({"Package|upPackageItem":{"del":[6]}})");
    EXPECT_EQ(piece->pid(), 0);
    EXPECT_EQ(piece->pos(), 0);
    // Leaving the bag only resets position and bag id; the equipment list still owns the piece.
    // getPackEquip then finds 9002 alone.
    EXPECT_EQ(equips->getEquipByEid(9001), piece);
    EXPECT_TRUE(equips->getPackEquip().size() == 1u);
}

TEST_F(PackListTest, EquipmentListenerHearsBeforeAndAfterTheBagListeners) {
    Korvane::EquipList* equips = Korvane::EquipList::instance();
    OrderLog log;
    equips->listener = &log;
    bag->listeners.push_back(&log);
    bag->setPackLen(6);
    apply(kTwoPieces);
    // The equipment block gives the first E, the bag block P, and the closing E follows once the
    // slots are filled.
    EXPECT_EQ(log.calls, "EPE");
    log.calls.clear();
    apply(R"({"Equipment|upItemsInfo":{"del":[9002]}})");
    // Piece 9002 was in slot 3, yet an equipment block by itself does not call the bag listeners.
    EXPECT_EQ(log.calls, "E");
    log.calls.clear();
    apply(R"({"Package|upPackageItem":{"del":[5]}})");
    // Without an equipment block the leading E is absent, but the closing one still comes, even
    // though slot 5 held a prop.
    EXPECT_EQ(log.calls, "PE");
    bag->destroy(&log);
    equips->listener = nullptr;
}

TEST_F(PackListTest, BadEntriesLeaveTheBagAsItWas) {
    Korvane::EquipList* equips = Korvane::EquipList::instance();
    bag->setPackLen(6);
    apply(kTwoPieces);
    apply(R"({"Package|upPackageItem":{"info":[{"id":40,"pos":7,"item_id":3001,"item_type":3,"item_num":1},)"
          R"({"id":41,"pos":1,"item_id":3001,"item_type":9,"item_num":1},7,"text",[1,2],)"
          R"({"id":42,"pos":9,"item_id":101,"item_type":2,"item_num":1,"content":9100}],"del":[0,99,"x"]}})");
    // Slot 7 lies just past the bag of 6, kind 9 is not accepted for slot 1, and the number, text
    // and array are skipped. Deleting 0, 99 or "x" removes nothing.
    EXPECT_EQ(bag->getUseGridNum(), 3);
    EXPECT_EQ(bag->getItemByPos(1), nullptr);
    // A bag entry naming a piece nobody owns makes it from its sheet row; outside the bag it is not placed.
    ASSERT_NE(equips->getEquipByEid(9100), nullptr);
    EXPECT_EQ(equips->getEquipByEid(9100)->name(), "青铜剑");
    EXPECT_EQ(bag->getEquipByEid(9100), nullptr);
    apply(R"({"Equipment|upItemsInfo":{"info":[5,"x",{"id":9002,"e_id":201,"quality":2}],"del":[424242]},)"
          R"("Package|upPackageItem":"not an object"})");
    // Entries that are not objects do not stop the rest of the list: 9002 is still updated, in
    // place. The three pieces are 9001, 9002 and 9100.
    EXPECT_EQ(equips->getEquipByEid(9002)->getQuality(), 2);
    EXPECT_EQ(bag->getUseGridNum(), 3);
    EXPECT_EQ(equips->equips().size(), 3u);
}

TEST_F(PackListTest, LookUpsBySlotBagIdAndKind) {
    bag->setPackLen(6);
    apply(kTwoPieces);
    apply(R"({"Package|upPackageItem":{"info":[{"id":34,"pos":6,"item_id":3001,"item_type":3,"item_num":5},)"
          R"({"id":35,"pos":1,"item_id":3003,"item_type":3,"item_num":2}]}})");
    // Sums over slots: 4 in slot 5 and 5 in slot 6.
    EXPECT_EQ(bag->getItemNum(3, 3001), 9);
    // Pieces are counted by their sheet id 102, not by their piece id 9001.
    EXPECT_EQ(bag->getItemNum(2, 102), 1);
    EXPECT_EQ(bag->getItemNum(3, 3002), 0);
    EXPECT_EQ(bag->getItemByPid(35), bag->getItemByPos(1));
    EXPECT_EQ(bag->getItemByPid(77), nullptr);
    EXPECT_EQ(bag->getEquipByEid(9002), bag->getItemByPos(3));
    std::vector<int> positions;
    for (Korvane::PackGrid* g : bag->getPropPackGrids({2}))
        positions.push_back(g->position);
    // The filter goes by the prop's kind in its sheet: 3001 matches 2 and 3003 matches 3. An empty
    // filter matches nothing.
    EXPECT_EQ(positions, (std::vector<int>{5, 6}));
    EXPECT_EQ(bag->getPropPackGrids({3}).size(), 1u);
    EXPECT_EQ(bag->getPropPackGrids({}).size(), 0u);
    EXPECT_EQ(bag->getEquipPackGrids().size(), 2u);
    // Counts empty slots too.
    EXPECT_EQ(bag->getAllPackGrid().size(), 6u);

    // A slot handed out stays valid while the bag grows.
    Korvane::PackGrid* first = bag->getGridByPos(1);
    bag->setPackLen(200);
    EXPECT_EQ(bag->getGridByPos(1), first);

    // A prop taken out belongs to the caller until the bag takes it back.
    Korvane::IPackItem* prop = bag->removeItemByPid(35);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(bag->getItemByPos(1), nullptr);
    prop->setPos(2);
    // addItem places the prop by its own position, which is why setPos comes first.
    EXPECT_TRUE(bag->addItem(prop));
    EXPECT_EQ(bag->getItemByPos(2), prop);
    prop->setPos(500);
    // Setting position 500 changed only the prop; the bag still finds it in slot 2.
    Korvane::IPackItem* moved = bag->removeItemByPos(2);
    EXPECT_FALSE(bag->addItem(moved));
    // A refused addItem leaves the prop with the caller, who has to delete it.
    delete moved;

    bag->clear();
    EXPECT_EQ(bag->getUseGridNum(), 0);
    // clear empties the slots but keeps their number.
    EXPECT_EQ(bag->getPackLen(), 200);
}

TEST_F(PackListTest, SheetRowsAndBoundLookUps) {
    Korvane::PropInfo prop = bag->getPropInfo(3003);
    EXPECT_EQ(prop.name, "招募令");
    EXPECT_EQ(prop.get_s_id1, 2);
    EXPECT_EQ(prop.get_s_id2, 3);
    // An unknown id gives a row whose id is 0, so callers test the id; rewards work the same way.
    EXPECT_EQ(bag->getPropInfo(1).id, 0);
    Korvane::RewardGroupInfo reward = bag->getRewardInfo(1);
    ASSERT_EQ(reward.rewards.size(), 2u);
    // Parts keep their numbers in the order first, second, fourth, third.
    EXPECT_EQ(reward.rewards[0].first, 1);
    EXPECT_EQ(reward.rewards[0].second, 5001);
    EXPECT_EQ(reward.rewards[0].third, 1000);
    EXPECT_EQ(reward.rewards[0].fourth, 0);
    EXPECT_EQ(bag->getRewardInfo(3).id, 0);
    EXPECT_EQ(PackList::getValueType(4), 1);
    EXPECT_EQ(PackList::getValueType(1), 0);
    EXPECT_EQ(PackList::getValueType(-1), 0);
}

TEST_F(PackListTest, WornAccessoryNamesTheAttributeOfItsGeneralsProfession) {
    Korvane::GeneralListModel* generals = Korvane::GeneralListModel::instance();
    // Sample professions: general 1 is 1, general 4 is 2, general 3 is 3.
    generals->updateGenerals(KvJsonParser::readJsonObject(
        "{\"General|upGenerals\":{\"is_new\":1,\"info\":[{\"g_id\":1},{\"g_id\":3},{\"g_id\":4}]}}"));
    Korvane::EquipList* sheets = Korvane::EquipList::instance();
    // Local copies, because the cases below keep pointers to these rows.
    const Korvane::EquipInfo jade = sheets->getEquipInfo(401);
    const Korvane::EquipInfo sword = sheets->getEquipInfo(101);
    ASSERT_EQ(jade.id, 401);
    struct Case {
        const Korvane::EquipInfo* row;
        int g_id;
        std::string name;
    };
    // The accessory follows the profession of the general wearing it. General 9 is not in the
    // list, which gives an empty name; g_id 0 means nobody wears it and gives the row's own name.
    // The sword keeps its own name even when worn.
    const Case cases[] = {
        {&jade, 1, "统帅"},
        {&jade, 4, "武力"},
        {&jade, 3, "智力"},
        {&jade, 9, ""},
        {&jade, 0, jade.getBaseAttrName()},
        {&sword, 1, sword.getBaseAttrName()},
    };
    for (const Case& c : cases) {
        // Row and general in one number: 401 worn by 4 is traced as 40104.
        SCOPED_TRACE(c.row->id * 100 + c.g_id);
        EXPECT_EQ(PackList::getBaseAttrName(*c.row, c.g_id), c.name);
    }
    // Makes sure the sword's case did not pass by comparing two empty names.
    EXPECT_FALSE(sword.getBaseAttrName().empty());
    // The fixture leaves the generals alone, so the test clears them itself.
    generals->clearData();
}
