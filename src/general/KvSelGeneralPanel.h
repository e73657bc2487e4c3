// The legion's general picker: a modal window over the roster grid that reports the general pressed
// to its opener and closes. Owned by its parent; main thread only.
#pragma once

#include "general/KvSelGeneralListDelegate.h"
#include "ui/KvPanelV2.h"

namespace Korvane {

class KvSelGeneralDelegate;
class KvSelGeneralList;

class KvSelGeneralPanel : public KvPanelV2, public KvSelGeneralListDelegate {
public:
    KvSelGeneralPanel() = default;
    ~KvSelGeneralPanel() override;
    using KvPanelV2::init;
    // The modes of KvSelGeneralList::show.
    bool init(int mode);
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onSelGeneralSel(KvSelGeneralNode* cell) override;

    KvSelGeneralList* getGrid() const { return m_grid; }

    KvSelGeneralDelegate* m_delegate = nullptr; // not owned; the opener outlives the modal picker

private:
    KvSelGeneralList* m_grid = nullptr; // descendant
};

} // namespace Korvane
