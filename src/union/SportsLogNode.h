// The arena log: one row per fight with its replay button reported to the listener with the row.
// Rebuilt on each show. Main thread only.
#pragma once

#include "union/SportsInfos.h"
#include "union/SportsLogitem.h"
#include "union/SportsRowsNode.h"

namespace Korvane {

class SportsLogListDelegate;

class SportsLogNode : public SportsRowsNode<SportsLogitem, SportsLogInfo> {
public:
    static constexpr float kWidth = 239;
    static constexpr float kHeight = 320;

    static SportsLogNode* create();
    bool init() override;

    SportsLogListDelegate* m_delegate = nullptr; // not owned: the scene

protected:
    KvButton* buttonOf(SportsLogitem* row) const override { return row->getReplayButton(); }
    void place(SportsLogitem* row, int i) override;
    void selected(SportsLogitem* row) override;
};

} // namespace Korvane
