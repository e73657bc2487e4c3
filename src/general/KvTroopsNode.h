// An empty node of the troops screens; nothing in the game makes one yet. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvTroopsNode : public eng::Node {
public:
    static KvTroopsNode* create();
    bool init() override;
};

} // namespace Korvane
