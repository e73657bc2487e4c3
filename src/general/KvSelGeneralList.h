// The grid of the legion's general picker: the general picker's grid of portrait cells, filled from the
// roster the mode allows. Main thread only.
#pragma once

#include "general/GeneralSelListNode.h"

#include <vector>

namespace Korvane {

class KvSelGeneralListDelegate;
class KvSelGeneralNode;

class KvSelGeneralList : public GeneralSelListNode {
public:
    static KvSelGeneralList* create();
    // Mode 0 leaves out the generals in a legion, mode 1 those in a team-campaign legion; any other
    // mode lists the whole roster.
    void show(int mode);
    // The cell of the general of that id, or null.
    KvSelGeneralNode* getItem(int gId) const;
    std::vector<KvSelGeneralNode*> getCells() const;

    // Told instead of the general picker's delegate.
    KvSelGeneralListDelegate* m_listDelegate = nullptr; // not owned

protected:
    GeneralSelNode* makeCell() override;
    void onCellPicked(GeneralSelNode* cell) override;
};

} // namespace Korvane
