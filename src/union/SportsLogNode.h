// The arena log: one row per fight, as many as its box can show, with its replay button reported to
// the listener with the row. Rebuilt on each show. Main thread only.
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

    // Rows 38 apart from 20 below the top: what the box (and the clip around it) can show.
    static constexpr int kShownRows = 8;

    static SportsLogNode* create();
    bool init() override;
    // The first kShownRows fights; the log does not scroll, so later ones could never be seen.
    void show(const std::vector<SportsLogInfo>& records) override;

    SportsLogListDelegate* m_delegate = nullptr; // not owned: the scene

protected:
    KvButton* buttonOf(SportsLogitem* row) const override { return row->getReplayButton(); }
    void place(SportsLogitem* row, int i) override;
    void selected(SportsLogitem* row) override;
};

} // namespace Korvane
