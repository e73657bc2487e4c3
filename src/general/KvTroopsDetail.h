// The read-only sheet of one legion: its general (basic values with growth grades, fighting values,
// talents) on the left and its soldiers (type, tier, sub-type, attack type, fighting values, counters)
// on the right, or a note when the legion has none. Filled once from the records the legion show has
// fetched; sends nothing. Owned by its parent; main thread only.
#pragma once

#include "general/IconListDelegate.h"
#include "model/GeneralInfo.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralModel;
class IconListNode;
struct SoldierModel;

class KvTroopsDetail : public KvPanelV2, public IconListDelegate {
public:
    KvTroopsDetail() = default;
    ~KvTroopsDetail() override;
    using KvPanelV2::init;
    bool init(bool hasTroop);
    void setRes(GeneralModel* general, GeneralInfo info, SoldierModel* soldier);
    void onIconListSel(IconItem* item) override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;

    eng::LabelTTF* getGeneralName() const { return m_generalName; }
    eng::LabelTTF* getSoldierName() const { return m_soldierName; }
    // Values by row: basic 0..8, grades 0..2, general fighting 0..10, troop basic 0..3, troop fighting
    // 0..9, counters 0..1.
    eng::LabelTTF* getBasic(int i) const { return at(m_basic, i); }
    eng::LabelTTF* getGrade(int i) const { return at(m_grades, i); }
    eng::LabelTTF* getFighting(int i) const { return at(m_fighting, i); }
    eng::LabelTTF* getTroopBasic(int i) const { return at(m_troopBasic, i); }
    eng::LabelTTF* getTroopFighting(int i) const { return at(m_troopFighting, i); }
    eng::LabelTTF* getCounter(int i) const { return at(m_counters, i); }
    eng::LabelTTF* getTalentName() const { return m_talentName; }
    eng::LabelTTF* getTalentIntro() const { return m_talentIntro; }
    eng::LabelTTF* getNoneLabel() const { return m_noneLabel; }
    IconListNode* getTalents() const { return m_talents; }
    // Whether the right half (the soldiers) is shown.
    bool showsTroop() const { return m_hasTroop; }

private:
    static eng::LabelTTF* at(const std::vector<eng::LabelTTF*>& labels, int i) {
        return i >= 0 && i < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(i)] : nullptr;
    }
    // A row name and its value label after it; returns the value label.
    eng::LabelTTF* pair(const char* key, float x, float y, bool right);

    eng::LabelTTF* m_generalName = nullptr;
    eng::LabelTTF* m_soldierName = nullptr;
    std::vector<eng::LabelTTF*> m_basic;
    std::vector<eng::LabelTTF*> m_grades;
    std::vector<eng::LabelTTF*> m_fighting;
    std::vector<eng::LabelTTF*> m_troopBasic;
    std::vector<eng::LabelTTF*> m_troopFighting;
    std::vector<eng::LabelTTF*> m_counters;
    IconListNode* m_talents = nullptr;
    eng::LabelTTF* m_talentName = nullptr;
    eng::LabelTTF* m_talentIntro = nullptr;
    eng::LabelTTF* m_noneLabel = nullptr;
    // The right half's pictures and row names, hidden without soldiers.
    std::vector<eng::Node*> m_rightHalf;
    bool m_hasTroop = false;
};

} // namespace Korvane
