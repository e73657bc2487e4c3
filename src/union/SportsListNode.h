// The arena ladder: up to seven rows sliding in from below, each with its attack button reported to
// the listener with the row. Rebuilt on each show. Main thread only.
#pragma once

#include "union/SportsInfos.h"
#include "union/SportsItem.h"
#include "union/SportsRowsNode.h"

namespace Korvane {

class SportsListDelegate;

class SportsListNode : public SportsRowsNode<SportsItem, SportsListInfo> {
public:
    static SportsListNode* create();
    bool init() override;

    SportsListDelegate* m_delegate = nullptr; // not owned: the scene

protected:
    KvButton* buttonOf(SportsItem* row) const override { return row->getAttackButton(); }
    void place(SportsItem* row, int i) override;
    void selected(SportsItem* row) override;
};

} // namespace Korvane
