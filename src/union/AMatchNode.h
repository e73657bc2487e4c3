// The bracket's upper half, slots 1 to 8, with its flag "best_union32_flagA.png". Main thread only.
#pragma once

#include "union/MatchNode.h"

namespace Korvane {

class AMatchNode : public MatchNode {
public:
    static AMatchNode* create();

    bool init() override;
    void resetObject() override;
};

} // namespace Korvane
