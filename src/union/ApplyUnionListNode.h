// The rows of the union list in a clipped scroll layer, rebuilt from the top on each show; only the
// rows in view exist as nodes, so a list of any length costs a frame no more than a clipful of rows.
// Tells its delegate (not owned) which row's button was pressed. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "union/ApplyUnionItem.h"
#include "union/ScrollRowList.h"
#include "union/WaitUnion.h"

#include <vector>

namespace Korvane {

class ApplyUnionDelegate;

class ApplyUnionListNode : public ScrollRowList<ApplyUnionItem>, public KvButtonDelegate {
public:
    static ApplyUnionListNode* create(const eng::Size& size);
    ~ApplyUnionListNode() override;
    using eng::Node::init;
    virtual bool init(const eng::Size& size);
    void onButtonClick(KvButton* button) override;

    void setRes(std::vector<WaitUnion> rows) { m_rows = std::move(rows); }
    void show();

    // The rows in view, top first.
    const std::vector<ApplyUnionItem*>& getItems() const { return getRows(); }
    ApplyUnionDelegate* m_delegate = nullptr; // not owned

private:
    // Row i with its signet picture cached under the list.
    ApplyUnionItem* makeRow(int i);

    std::vector<WaitUnion> m_rows;
};

} // namespace Korvane
