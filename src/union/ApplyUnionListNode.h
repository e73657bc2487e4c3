// The rows of the union list in a clipped scroll layer, rebuilt from the top on each show; only the
// rows in view are drawn. Tells its delegate (not owned) which row's button was pressed. Main
// thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"
#include "union/WaitUnion.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class ApplyUnionDelegate;
class ApplyUnionItem;
class KvClipLayer;
class KvScrollLayer;

class ApplyUnionListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static ApplyUnionListNode* create(const eng::Size& size);
    ~ApplyUnionListNode() override;
    using eng::Node::init;
    virtual bool init(const eng::Size& size);
    // Rows outside the clip are hidden, so a long list costs a frame no more than the rows in view.
    void onScrollY(float offset) override;
    void onButtonClick(KvButton* button) override;

    void setRes(std::vector<WaitUnion> rows) { m_rows = std::move(rows); }
    void show();

    const std::vector<ApplyUnionItem*>& getItems() const { return m_items; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    ApplyUnionDelegate* m_delegate = nullptr; // not owned

private:
    std::vector<WaitUnion> m_rows;
    std::vector<ApplyUnionItem*> m_items; // children of the scroll layer
    KvClipLayer* m_clip = nullptr;        // child
    KvScrollLayer* m_scroll = nullptr;    // child of the clip layer
};

} // namespace Korvane
