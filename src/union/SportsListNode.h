// The arena ladder: up to seven rows sliding in from below, each with its attack button reported to
// the listener with the row. Rebuilt on each show. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "union/SportsInfos.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class SportsItem;
class SportsListDelegate;

class SportsListNode : public eng::Node, public KvButtonDelegate {
public:
    static SportsListNode* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void show(const std::vector<SportsListInfo>& records);

    const std::vector<SportsItem*>& getRows() const { return m_rows; }
    const std::vector<SportsListInfo>& getRecords() const { return m_records; }

    SportsListDelegate* m_delegate = nullptr; // not owned: the scene

private:
    std::vector<SportsListInfo> m_records;
    std::vector<SportsItem*> m_rows;  // children
    std::vector<KvButton*> m_buttons; // index i belongs to row i
    eng::Node* m_rowLayer = nullptr;  // child
};

} // namespace Korvane
