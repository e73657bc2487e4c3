// The bracket's lower half, slots 9 to 16, with its flag "best_union32_flagB.png". Main thread only.
#pragma once

#include "union/MatchNode.h"

namespace Korvane {

class BMatchNode : public MatchNode {
public:
    static BMatchNode* create();

    bool init() override;
    void resetObject() override;
};

} // namespace Korvane
