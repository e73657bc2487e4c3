// The arena log: one row per fight with its replay button reported to the listener with the row.
// Rebuilt on each show. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "union/SportsInfos.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class SportsLogitem;
class SportsLogListDelegate;

class SportsLogNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kWidth = 239;
    static constexpr float kHeight = 320;

    static SportsLogNode* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void show(const std::vector<SportsLogInfo>& records);

    const std::vector<SportsLogitem*>& getRows() const { return m_rows; }

    SportsLogListDelegate* m_delegate = nullptr; // not owned: the scene

private:
    std::vector<SportsLogInfo> m_records;
    std::vector<SportsLogitem*> m_rows; // children
    std::vector<KvButton*> m_buttons;   // index i belongs to row i
    eng::Node* m_rowLayer = nullptr;    // child
};

} // namespace Korvane
