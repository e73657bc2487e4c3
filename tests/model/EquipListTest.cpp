// The equipment records and sheets: slots and base attributes by sub-type, the shown enhancement,
// added-attribute colours and ranges, re-roll costs, the forging sheets' cost texts and the
// server-state grammars of a piece.
#include "model/EquipList.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "model/Equip.h"
#include "model/ItemDef.h"
#include "model/ItemHelpers.h"
#include "model/PackColorConfig.h"
#include "model/UpItemInfo.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <climits>

using namespace Korvane;

namespace {

class EquipListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        equips = EquipList::instance();
    }
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }

    static UpItemInfo state(const char* json) {
        UpItemInfo s;
        s.decode(KvJsonParser::readJsonObject(json));
        return s;
    }

    EquipList* equips = nullptr;
};

} // namespace

TEST_F(EquipListTest, SlotsGroupsAndBaseAttributesBySubType) {
    struct Case {
        int type;
        int group;
        int slot;
        const char* attrName;
    };
    const Case cases[] = {{1, 1, 1, ""},      {6, 1, 1, "攻击"},       {8, 1, 1, "攻击"},
                          {2, 2, 2, ""},      {9, 2, 2, "防御"},       {10, 3, 3, "生命"},
                          {11, 4, 4, "属性"}, {13, 4, 4, "属性"},      {14, 5, 5, "技能攻击"},
                          {15, 15, 6, ""},    {16, 15, 6, "技能防御"}, {17, 0, 0, ""},
                          {0, 0, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ItemDef::getEquipParentType(c.type), c.group);
        EXPECT_EQ(getItemEPos(c.type), c.slot);
        EquipInfo row;
        row.type = c.type;
        EXPECT_EQ(row.getBaseAttrName(), c.attrName);
    }
}

TEST_F(EquipListTest, PiecesFromTheirRowsAndServerState) {
    Equip flag(equips->getEquipInfo(601));
    EXPECT_EQ(flag.epos(), 6);
    EXPECT_EQ(flag.getBaseAttrValue(), 0);
    EXPECT_EQ(flag.equipInfo().getBaseAttrName(), "");
    EXPECT_EQ(flag.itemType(), 2);
    EXPECT_EQ(flag.num(), 1);

    Equip amulet(equips->getEquipInfo(602));
    EXPECT_EQ(amulet.getBaseAttrValue(), 35);
    EXPECT_EQ(amulet.getBaseAttr(), 35);

    struct Shown {
        int quality;
        int enhanced;
        int shown;
    };
    for (const Shown& s : {Shown{3, 47, 7}, Shown{1, 5, 5}, Shown{2, 20, 0}, Shown{5, 99, 19}}) {
        Equip spear(equips->getEquipInfo(102));
        spear.setData(state(("{\"id\":5,\"quality\":" + std::to_string(s.quality) +
                             ",\"enhanced_lv\":" + std::to_string(s.enhanced) + ",\"attack\":70}")
                                .c_str()));
        EXPECT_EQ(spear.showEnhancedLv(), s.shown) << s.quality << "/" << s.enhanced;
    }

    Equip spear(equips->getEquipInfo(102));
    ASSERT_EQ(spear.stars().size(), 2u);
    EXPECT_EQ(spear.stars()[1].first, 2);
    EXPECT_EQ(spear.stars()[1].second, 20);
    spear.setData(state(R"({"id":77,"e_id":102,"quality":4,"attack":90,"g_id":12,"attribute":"1:8|6:3"})"));
    EXPECT_EQ(spear.getBaseAttrValue(), 90);
    spear.setBaseAttrValue(10);
    EXPECT_EQ(spear.getAttack(), 100);
    // A new row resets the current values from it; an empty row keeps them.
    spear.setEquipInfo(EquipInfo());
    EXPECT_EQ(spear.getAttack(), 100);
    spear.setEquipInfo(equips->getEquipInfo(101));
    EXPECT_EQ(spear.getAttack(), 30);
    EXPECT_EQ(spear.getQuality(), 1);
    EXPECT_EQ(spear.getId(), 77);

    Equip* copy = spear.clone();
    EXPECT_TRUE(spear.isCloned());
    EXPECT_FALSE(copy->isCloned());
    EXPECT_EQ(copy->getId(), 77);
    EXPECT_EQ(copy->getGId(), 12);
    EXPECT_EQ(copy->attributes().size(), 2u);
    delete copy;

    // A star part with a single number is skipped when the sheet is read.
    EXPECT_EQ(equips->getEquipInfo(103).stars.size(), 1u);
    EXPECT_EQ(equips->getEquipInfo(9999).id, 0);
}

TEST_F(EquipListTest, ServerStateGrammars) {
    UpItemInfo s = state(R"({"id":1,"e_id":102,"star_lv":"1:10:3|2|4:5","attribute":"4:12|0|5:6",)"
                         R"("reset_info":"2-5:10|0:7|6:0","g_id":"3"})");
    ASSERT_EQ(s.stars.size(), 2u);
    EXPECT_EQ(s.stars[0].third, 3);
    EXPECT_EQ(s.stars[1].first, 4);
    EXPECT_EQ(s.stars[1].third, 0);
    ASSERT_EQ(s.attributes.size(), 2u);
    EXPECT_EQ(s.attributes[1].id, 5);
    ASSERT_EQ(s.resets.size(), 1u);
    EXPECT_EQ(s.resets[0].number, 2);
    EXPECT_EQ(s.resets[0].id, 5);
    EXPECT_EQ(s.resets[0].value, 10);
    EXPECT_EQ(s.g_id, 3);

    struct Reset {
        const char* text;
        std::size_t offers;
    };
    for (const Reset& r : {Reset{"\"3\"", 0}, Reset{"\"3-\"", 0}, Reset{"\"3-0:0|0:0\"", 0}, Reset{"\"\"", 0},
                           Reset{"\"1-2:3|4:5\"", 2}}) {
        UpItemInfo t = state((std::string("{\"reset_info\":") + r.text + "}").c_str());
        EXPECT_EQ(t.resets.size(), r.offers) << r.text;
    }
    UpItemInfo bare = state(R"({"id":4})");
    EXPECT_TRUE(bare.resets.empty());
    EXPECT_TRUE(bare.stars.empty());
}

TEST_F(EquipListTest, AddedAttributeRangesAndColours) {
    // Attribute 1, quality 1 has two rows; both read the widest range.
    EXPECT_EQ(equips->getAddAttrInfo(1).min_value, 5);
    EXPECT_EQ(equips->getAddAttrInfo(1).max_value, 30);
    EXPECT_EQ(equips->getAddAttrInfo(2).min_value, 5);
    EXPECT_EQ(equips->getAddAttrInfoByTMP(1, 1).id, 2);
    EXPECT_EQ(equips->getAddAttrInfoByTMP(1, 9).id, 0);
    EXPECT_EQ(equips->getAddAttrInfoMaxValue(1, 2), 40);
    EXPECT_EQ(equips->getAddAttrInfoMaxValue(8, 1), 0);
    EXPECT_EQ(equips->getAddAttrInfoMinValue(1, 1), 5);
    EXPECT_EQ(equips->getAddAttrInfoMinValue(8, 1), INT_MAX);
    EXPECT_EQ(equips->getAddAttrInfoMaxValueC(1), 40);

    struct Colour {
        int value;
        int attribute;
        int index;
    };
    // Attribute 1 peaks at 40; attribute 6 has only a zero maximum and attribute 8 no rows at all.
    const Colour cases[] = {{30, 1, 4}, {40, 1, 5}, {60, 1, 5}, {20, 1, 3}, {10, 1, 2},
                            {9, 1, 1},  {0, 1, 1},  {5, 6, 1},  {5, 8, 1}};
    for (const Colour& c : cases) {
        AddAttrInfo row;
        row.attribute = c.attribute;
        EXPECT_EQ(equips->getAddAttrColorIndex(c.value, row), c.index) << c.value << " of " << c.attribute;
        EXPECT_EQ(equips->getAddAttrColor(c.value, row), PackColorConfig::QUALITY_COLOR[c.index]);
    }
}

TEST_F(EquipListTest, ForgingSheets) {
    EnhancedInfo step = equips->getEnhancedInfo(6, 2);
    EXPECT_EQ(step.id, 2);
    EXPECT_EQ(step.expend_first, 3002);
    EXPECT_EQ(step.expend_second, 1);
    EXPECT_EQ(step.expend_coin, 400);
    EXPECT_EQ(equips->getEnhancedInfo(10, 1).expend_coin, 0);
    // A cost text with two numbers leaves the coin cost 0.
    EXPECT_EQ(equips->getEnhancedInfo(7, 1).expend_second, 1);
    EXPECT_EQ(equips->getEnhancedInfo(7, 1).expend_coin, 0);
    EXPECT_EQ(equips->getEnhancedInfo(6, 9).id, 0);

    EXPECT_EQ(equips->getResetAttrInfo(2).expend, (std::vector<int>{3, 3004, 2}));
    EXPECT_EQ(equips->getResetAttrInfo(3).expend, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(equips->getResetAttrInfo(4).quality, 3);
    EXPECT_EQ(equips->getResetAttrInfo(4).expend, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(equips->getResetAttrInfo(5).quality, 0);
    EXPECT_TRUE(equips->getResetAttrInfo(5).expend.empty());
    EXPECT_EQ(equips->getResetAttrInfo(0).quality, 0);

    std::vector<UpStarInfo> stars = equips->getEquipUpStarExpendInfo(6);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[1].lv, 2);
    ASSERT_EQ(stars[1].expend.size(), 2u);
    EXPECT_EQ(stars[1].expend[0].type, 3);
    EXPECT_EQ(stars[1].expend[0].id, 3002);
    EXPECT_EQ(stars[1].expend[0].count, 4);
    EXPECT_TRUE(equips->getEquipUpStarExpendInfo(14).empty());

    EXPECT_EQ(equips->getEquipUpExpendInfo(101).c_e_id, 102);
    // A cost part with two numbers is dropped; the full one stays.
    ASSERT_EQ(equips->getEquipUpExpendInfo(201).expend.size(), 1u);
    EXPECT_EQ(equips->getEquipUpExpendInfo(999).e_id, 0);
    EXPECT_TRUE(EquipList::anaglyExpendInfo("").empty());
}

TEST_F(EquipListTest, OwnedPiecesAndTheOnesInTheBag) {
    equips->clear();
    auto make = [this](int id, int pid, int gId) {
        Equip* piece = new Equip(equips->getEquipInfo(101));
        piece->setData(
            state(("{\"id\":" + std::to_string(id) + ",\"g_id\":" + std::to_string(gId) + "}").c_str()));
        piece->setPid(pid);
        equips->addEquip(piece);
        return piece;
    };
    Equip* inBag = make(1, 10, 0);
    make(2, 11, 5);
    make(3, 0, 0);
    Equip* second = make(4, 12, 0);
    // A second piece with an owned id is freed, not listed.
    make(4, 99, 0);
    EXPECT_EQ(equips->equips().size(), 4u);
    EXPECT_EQ(equips->getPackEquip(), (std::vector<Equip*>{inBag, second}));
    Equip* removed = equips->removeEquip(1);
    EXPECT_EQ(removed, inBag);
    delete removed;
    EXPECT_EQ(equips->removeEquip(1), nullptr);
    equips->clear();
    EXPECT_TRUE(equips->equips().empty());
}
