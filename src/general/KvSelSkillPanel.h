// The skill picker of one legion skill slot: the pages of the general's profession's skills on the left,
// the chosen skill's detail on the right. Its use button hands the skill to the opener and closes, or
// opens the skill learning window for a skill not learnt yet and refreshes the levels when that window
// closes. Owned by its parent; main thread only.
#pragma once

#include "general/KvSelSkillListDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class KvColorLabel;
class KvSelSkillList;
class KvSelSkillPanelDelegate;
class KvSelSkillShow;
class KvSkillLearnPanel;

class KvSelSkillPanel : public KvPanelV2, public KvSelSkillListDelegate, public KvDialogPanelDelegate {
public:
    KvSelSkillPanel() = default;
    ~KvSelSkillPanel() override;
    using KvPanelV2::init;
    // type is the general's profession; exclude, when given, lists the skill ids to leave out instead
    // of the skills in use.
    bool init(int slot, int type, SkillModel* current, const std::vector<int>* exclude);
    void onButtonClick(KvButton* button) override;
    void onSelSkillSel(SkillModel* skill) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;

    KvSelSkillList* getList() const { return m_list; }
    KvSelSkillShow* getShow() const { return m_show; }
    KvColorLabel* getEmptyLabel() const { return m_emptyLabel; }
    KvSkillLearnPanel* getLearnPanel() const { return m_learn; }

    KvSelSkillPanelDelegate* m_delegate = nullptr; // not owned; the opener outlives the modal picker

private:
    KvSelSkillList* m_list = nullptr;     // descendant
    KvSelSkillShow* m_show = nullptr;     // descendant
    KvColorLabel* m_emptyLabel = nullptr; // descendant
    int m_slot = 0;
    SkillModel* m_current = nullptr;      // not owned
    KvSkillLearnPanel* m_learn = nullptr; // retained while open
};

} // namespace Korvane
