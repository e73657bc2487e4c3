// The rewards column of the player contest's rules window: the union column with the player
// contest's six reward texts. Main thread only.
#pragma once

#include "union/BNRwNode.h"

namespace Korvane {

class BSRwNode : public BNRwNode {
public:
    static BSRwNode* create(const eng::Size& size);
    using BNRwNode::init;
    bool init(const eng::Size& size) override;
};

} // namespace Korvane
