// The player's team legion on the team campaign's list page: the general, his line, the soldier
// type and three skill slots that open one after the other, with the skill points they use. Every
// change is a team command; the answer redraws from the model's slot. Opens the generals folder's
// pickers and shows its slot and portrait parts through the legion seams.
#pragma once

#include "general/KvSelGeneralDelegate.h"
#include "general/KvSelSkillPanelDelegate.h"
#include "general/KvSelSoldierPanelDelegate.h"
#include "model/YangSanModelListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CropModel;
class KvSprite;

class KvYangSanLegion : public eng::Node,
                        public KvButtonDelegate,
                        public KvSelSoldierPanelDelegate,
                        public KvSelSkillPanelDelegate,
                        public KvSelGeneralDelegate,
                        public YangSanModelListDelegate {
public:
    static constexpr float kWidth = 212;
    static constexpr float kHeight = 260;

    // Autoreleased; null when the editor cannot be built. The back button reports to backDelegate.
    static KvYangSanLegion* create(KvButtonDelegate* backDelegate);
    ~KvYangSanLegion() override;
    bool init() override;
    // Shows the slot (not owned; the model's own team legion).
    void setRes(CropModel* slot);

    void onButtonClick(KvButton* button) override;
    void onSelSoldier(SoldierModel* soldier) override;
    void onSelSkill(int slot, SkillModel* skill) override;
    void onSelGeneralSel(GeneralModel* general) override;
    void setGeneralBack() override;
    void setGeneralPosBack() override;
    void setSkillBack() override;
    void setSoldierBack() override;
    void unsetSkillBack() override;

    KvButton* getBackButton() const { return m_back; }
    KvButton* getGeneralButton() const { return m_generalButton; }
    KvButton* getPosButton() const { return m_posButton; }
    KvButton* getSoldierButton() const { return m_soldierButton; }
    KvButton* getSkillButton(int k) const { return m_skillButtons[clamp(k)]; }
    eng::Node* getSkillSlot(int k) const { return m_skillSlots[clamp(k)]; }
    eng::Node* getGeneralCell() const { return m_generalCell; }
    eng::LabelTTF* getSoldierName() const { return m_soldierName; }
    eng::LabelTTF* getSoldierLevel() const { return m_soldierLevel; }
    eng::LabelTTF* getSkillPoints() const { return m_skillPoints; }
    // What the slots show now.
    bool isSkillLocked(int k) const { return m_locked[clamp(k)]; }
    SkillModel* getShownSkill(int k) const { return m_shown[clamp(k)]; }
    CropModel* getRes() const { return m_slot; }

private:
    KvYangSanLegion() = default;
    static int clamp(int k) { return k < 0 || k > 2 ? 0 : k; }
    void showSkill(int k, SkillModel* skill);
    void lockSkill(int k, bool locked);
    // The use points of the slot's skills, leaving out slot `except` (-1: none).
    int usedPoints(int except) const;
    int skillPoints() const;
    void showPoints(int used);
    void showPos();
    void cacheSkill(const SkillModel* skill);

    std::vector<KvSprite*> m_arrows;                           // children
    eng::Node* m_generalCell = nullptr;                        // child, may be null
    KvButton* m_generalButton = nullptr;                       // child
    KvButton* m_posButton = nullptr;                           // child
    KvButton* m_soldierButton = nullptr;                       // child
    KvButton* m_back = nullptr;                                // child
    eng::LabelTTF* m_soldierName = nullptr;                    // child
    eng::LabelTTF* m_soldierLevel = nullptr;                   // child
    eng::LabelTTF* m_skillPoints = nullptr;                    // child
    eng::Node* m_skillSlots[3] = {nullptr, nullptr, nullptr};  // children, may be null
    KvButton* m_skillButtons[3] = {nullptr, nullptr, nullptr}; // in the slots
    SkillModel* m_shown[3] = {nullptr, nullptr, nullptr};      // not owned
    bool m_locked[3] = {false, true, true};
    CropModel* m_slot = nullptr;                // not owned
    KvButtonDelegate* m_backDelegate = nullptr; // not owned
    int m_chosenSlot = 0;
    SkillModel* m_chosenSkill = nullptr; // not owned
};

} // namespace Korvane
