// The material grid of a forging tab: one cell per material, two to a row, 60 px apart, rebuilt by
// every show. Main thread only.
#pragma once

#include "item/NeedInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class NeedItem;
class NeedListDelegate;

class NeedListNode : public eng::Node, public KvButtonDelegate {
public:
    static NeedListNode* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void show();
    void setRes(const std::vector<NeedInfo>& materials);

    const std::vector<NeedItem*>& getItems() const { return m_items; }
    NeedItem* getCurrent() const { return m_current; }

    NeedListDelegate* m_delegate = nullptr; // not owned

private:
    std::vector<NeedInfo> m_materials;
    std::vector<NeedItem*> m_items; // children
    NeedItem* m_current = nullptr;
};

} // namespace Korvane
