// The applications of one page, each row under the last (33 units apart). Tells its listener
// (not owned) which row's button was pressed. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "union/UnionApplyRec.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class ApplyUserItem;
class ApplyUserListDelegate;

class ApplyUserListNode : public eng::Node, public KvButtonDelegate {
public:
    static ApplyUserListNode* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void show(const std::vector<UnionApplyRec>& recs);

    const std::vector<ApplyUserItem*>& getItems() const { return m_items; }
    ApplyUserListDelegate* m_delegate = nullptr; // not owned

private:
    std::vector<UnionApplyRec> m_recs;
    std::vector<ApplyUserItem*> m_items; // children
};

} // namespace Korvane
