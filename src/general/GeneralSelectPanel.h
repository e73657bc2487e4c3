// The modal general picker: a grid of candidates (by default every owned general, in roster order);
// the first pick tells the caller once and closes the window, closing without a pick tells nobody.
// The caller is set before init and is not owned. Main thread only.
#pragma once

#include "general/GeneralSelDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class GeneralListModel;
class GeneralModel;
class GeneralSelListNode;
class GeneralSelectDelegate;

class GeneralSelectPanel : public KvPanelV2, public GeneralSelDelegate {
public:
    GeneralSelectPanel() = default;
    ~GeneralSelectPanel() override;
    bool init() override;
    // The candidates, taken once by init.
    virtual std::vector<GeneralModel*> getSourceByType();
    void onGeneralSel(GeneralSelNode* cell) override;
    void onButtonClick(KvButton* button) override;

    GeneralSelListNode* getGrid() const { return m_grid; }

    GeneralSelectDelegate* m_caller = nullptr; // not owned, may be null

protected:
    GeneralSelListNode* m_grid = nullptr; // descendant
    GeneralListModel* m_generals = nullptr;
};

} // namespace Korvane
