// The union log's lines in a clipped scroll layer, rebuilt from the top on each show, with the
// arrow shown once the list is scrolled. Only the lines in view exist as nodes, so a log of any
// length costs a frame no more than a clipful of lines. Main thread only.
#pragma once

#include "model/UnionLog.h"
#include "union/ScrollRowList.h"
#include "union/UnionLogItem.h"

#include <vector>

namespace Korvane {

class UnionLogListNode : public ScrollRowList<UnionLogItem> {
public:
    static UnionLogListNode* create(const eng::Size& size);
    using eng::Node::init;
    virtual bool init(const eng::Size& size);
    void onScrollY(float offset) override;
    virtual void show();
    void setInfo(const std::vector<UnionLog>& lines) { m_lines = lines; }

    // The lines in view, top first.
    const std::vector<UnionLogItem*>& getItems() const { return getRows(); }
    eng::Node* getArrow() const { return m_arrow; }

private:
    std::vector<UnionLog> m_lines;
    eng::Node* m_arrow = nullptr; // child
};

} // namespace Korvane
