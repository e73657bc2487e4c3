// The history's first tab: the unification rewards by rank band from the medals sheet. Main thread
// only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class HistroyAwardListNode;

class HistroyAwardPage : public eng::Node {
public:
    static HistroyAwardPage* create();
    bool init() override;

    HistroyAwardListNode* getList() const { return m_list; }

private:
    HistroyAwardPage() = default;

    HistroyAwardListNode* m_list = nullptr; // child
};

} // namespace Korvane
