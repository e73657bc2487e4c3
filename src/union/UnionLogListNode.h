// The union log's lines in a clipped scroll layer, rebuilt from the top on each show, with the
// arrow shown once the list is scrolled. Main thread only.
#pragma once

#include "model/UnionLog.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class UnionLogItem;

class UnionLogListNode : public eng::Node, public KvScrollYDelegate {
public:
    static UnionLogListNode* create(const eng::Size& size);
    using eng::Node::init;
    virtual bool init(const eng::Size& size);
    void onScrollY(float offset) override;
    virtual void show();
    void setInfo(const std::vector<UnionLog>& lines) { m_lines = lines; }

    const std::vector<UnionLogItem*>& getItems() const { return m_items; }
    eng::Node* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }

private:
    std::vector<UnionLog> m_lines;
    std::vector<UnionLogItem*> m_items;
    KvClipLayer* m_clip = nullptr;
    KvScrollLayer* m_scroll = nullptr;
    eng::Node* m_arrow = nullptr;
};

} // namespace Korvane
