// The union log window: asks for the log once and shows the union model's log in server order.
// Leaves the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"

namespace Korvane {

class UnionLogListNode;

class UnionLogPanel : public KvPanelV2, public KvHttpPost1Delegate {
public:
    ~UnionLogPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onHttpPostBack(PostInfo* info) override;

    UnionLogListNode* getListNode() const { return m_list; }

private:
    UnionLogListNode* m_list = nullptr; // descendant
};

} // namespace Korvane
