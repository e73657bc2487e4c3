// The tip of one recruit offer: the general's profession, attributes with the offer's bought parts,
// soldiers at the offer's level, skill points and its talents. Main thread only.
#pragma once

#include "general/TaletListDelegate.h"
#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
class TalentListNode;
struct GeneralRecruitRendererModel;

class GeneralRecruitTip : public KvPanelV2, public TaletListDelegate {
public:
    GeneralRecruitTip() = default;
    using KvPanelV2::init;
    // False for a null model.
    bool init(const GeneralRecruitRendererModel* model);
    void onTalentListSel(TalentItem* item) override;

    TalentListNode* getTalents() const { return m_talents; }
    eng::LabelTTF* getTalentName() const { return m_talentName; }
    KvColorLabel* getProperty() const { return m_property; }

private:
    TalentListNode* m_talents = nullptr;    // descendant
    eng::LabelTTF* m_talentName = nullptr;  // descendant
    eng::LabelTTF* m_talentIntro = nullptr; // descendant
    KvColorLabel* m_property = nullptr;     // descendant
};

} // namespace Korvane
