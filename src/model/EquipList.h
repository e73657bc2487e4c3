// The six equipment sheets the forging screens read and the player's equipment pieces. A singleton
// owning the pieces; the sheets are read once, on first use, and kept. Main thread only.
#pragma once

#include "model/AddAttrInfo.h"
#include "model/ComposeInfo.h"
#include "model/EnhancedInfo.h"
#include "model/EquipInfo.h"
#include "model/ExpendInfo.h"
#include "model/ResetAttrInfo.h"
#include "model/UpStarInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class Equip;
class EquipListDelegate;

class EquipList {
public:
    static constexpr unsigned char kUpdateCode = 161;

    static EquipList* instance();

    // A copy of the row, or an empty row (id 0).
    EquipInfo getEquipInfo(int id) const;
    // The equipment sheet's rows in sheet order.
    const std::vector<EquipInfo>& equipInfos() const { return m_equipInfos; }
    AddAttrInfo getAddAttrInfo(int id) const;
    // The last row of that attribute and quality, or an empty one.
    AddAttrInfo getAddAttrInfoByTMP(int attribute, int quality) const;
    // 0 when there is no such row.
    int getAddAttrInfoMaxValue(int attribute, int quality) const;
    // 2147483647 when there is no such row.
    int getAddAttrInfoMinValue(int attribute, int quality) const;
    // The largest max_value of the attribute over every quality; 0 when there is no such row.
    int getAddAttrInfoMaxValueC(int attribute) const;
    // The colour (0xRRGGBB) of an added-attribute value by its share of the attribute's maximum.
    int getAddAttrColor(int value, const AddAttrInfo& row) const;
    // The index into the quality colours that getAddAttrColor uses: 1..5.
    int getAddAttrColorIndex(int value, const AddAttrInfo& row) const;
    // The first step of that type and level, or all zeros.
    EnhancedInfo getEnhancedInfo(int type, int lv) const;
    // The last row of that quality, else the last of quality - 1, else quality 0 and no expend.
    ResetAttrInfo getResetAttrInfo(int quality) const;
    std::vector<UpStarInfo> getEquipUpStarExpendInfo(int type) const;
    ComposeInfo getEquipUpExpendInfo(int e_id) const;

    // The owned piece with that piece id, or null.
    Equip* getEquipByEid(int id) const;
    // Takes ownership unless a piece with the same id is owned (the piece is then freed).
    void addEquip(Equip* piece);
    // Removes the piece with that id; the caller frees it.
    Equip* removeEquip(int id);
    // Frees every owned piece.
    void clear();
    const std::vector<Equip*>& equips() const { return m_equips; }
    // The pieces lying in the bag (bag id set) that nobody wears, in list order.
    std::vector<Equip*> getPackEquip() const;
    void update();

    // The costs of an expend column: '|'-parts of "type:id:count".
    static std::vector<ExpendInfo> anaglyExpendInfo(const std::string& text);

    EquipListDelegate* listener = nullptr;

private:
    EquipList();
    void readEquipment();
    void readAddAttributes();
    void readEnhancements();
    void readResetCosts();
    void readUpStars();
    void readCompositions();

    std::vector<Equip*> m_equips;
    std::vector<EquipInfo> m_equipInfos;
    std::vector<AddAttrInfo> m_addAttrInfos;
    std::vector<EnhancedInfo> m_enhancedInfos;
    std::vector<ResetAttrInfo> m_resetAttrInfos;
    std::vector<UpStarInfo> m_upStarInfos;
    std::vector<ComposeInfo> m_composeInfos;
};

} // namespace Korvane
