// The picture of one legion in the barracks: its general standing before or behind thirty soldier
// figures, the soldier type and its science level, three skill slots with the skill-point total, and
// the buttons that pick the soldier type, toggle the general's position and open the troops detail.
// Every edit is a command through the legion model; the show changes only when the reply confirms it.
// Points at the legion the model owns. Main thread only.
#pragma once

#include "general/KvSelSkillPanelDelegate.h"
#include "general/KvSelSoldierPanelDelegate.h"
#include "model/CropModelListDelegate.h"
#include "model/PostGeneralDataDelegate.h"
#include "model/PostTroopsDataDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CropModel;
class KvLegionSkillNode;

class KvLegionShow : public eng::Node,
                     public KvButtonDelegate,
                     public KvSelSoldierPanelDelegate,
                     public KvSelSkillPanelDelegate,
                     public CropModelListDelegate,
                     public PostGeneralDataDelegate,
                     public PostTroopsDataDelegate {
public:
    static constexpr int kSoldierFigures = 30;

    static KvLegionShow* create();
    ~KvLegionShow() override;
    bool init() override;
    // Null or a legion without a general hides the show.
    void setRes(CropModel* legion);

    void onButtonClick(KvButton* button) override;
    void onSelSoldier(SoldierModel* soldier) override;
    void onSelSkill(int slot, SkillModel* skill) override;
    void setSoldierBack() override;
    void setGeneralPosBack() override;
    void setSkillBack() override;
    void unsetSkillBack() override;
    void PostGeneralData(bool ok) override;
    void PostTroopsData(bool ok) override;

    CropModel* getLegion() const { return m_legion; }
    KvButton* getPositionButton() const { return m_posButton; }
    KvButton* getDetailButton() const { return m_detailButton; }
    KvButton* getSoldierButton() const { return m_soldierButton; }
    eng::LabelTTF* getSoldierName() const { return m_soldierName; }
    eng::LabelTTF* getSoldierLevel() const { return m_soldierLevel; }
    eng::LabelTTF* getSkillPoints() const { return m_skillPoints; }
    KvLegionSkillNode* getSkillNode(int slot) const;
    // The figures (plain nodes when no figure maker is installed; null entries without one at all).
    const std::vector<eng::Node*>& getSoldierFigures() const { return m_soldierFigures; }
    eng::Node* getGeneralFigure() const { return m_generalFigure; }

private:
    // A figure node at the place and visibility of old (which goes), or a plain one.
    eng::Node* makeFigure(const std::string& name, int kind, eng::Node* old, const eng::Point& at);
    void placeFigures();
    void drawSoldier();
    // The slot's skill as the picker takes it: a replacement skill stands for the skill it replaces.
    SkillModel* currentSkillOf(int slot) const;
    int skillPointsOf(int exceptSlot) const;
    void showSkillPoints(int sum);

    KvButton* m_posButton = nullptr;     // child
    KvButton* m_detailButton = nullptr;  // child
    KvButton* m_soldierButton = nullptr; // child
    eng::LabelTTF* m_soldierName = nullptr;
    eng::LabelTTF* m_soldierLevel = nullptr;
    eng::LabelTTF* m_skillPoints = nullptr;
    KvLegionSkillNode* m_skillNodes[3] = {nullptr, nullptr, nullptr}; // children
    eng::Node* m_arrows[2] = {nullptr, nullptr};                      // children, may be null
    std::vector<eng::Node*> m_soldierFigures;                         // children
    eng::Node* m_generalFigure = nullptr;                             // child
    std::string m_soldierFigureName;
    CropModel* m_legion = nullptr; // not owned
    int m_skillSlot = 0;
    SkillModel* m_skill = nullptr;     // not owned; the skill of the pending set
    SoldierModel* m_soldier = nullptr; // not owned; the type chosen
    bool m_troopData = false;
};

} // namespace Korvane
