// A bare node kept for the role screens' tab strip: one process-wide instance holding a size and
// nothing beyond a node's behaviour. Created on first use and never destroyed; main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvChooseTab : public eng::Node {
public:
    static KvChooseTab* instance();

    eng::Size m_size{};

private:
    KvChooseTab() = default;
};

} // namespace Korvane
