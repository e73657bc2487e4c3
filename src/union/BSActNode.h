// The rules column of the player contest's rules window: the union column with the player
// contest's rules text. Main thread only.
#pragma once

#include "union/BNActNode.h"

namespace Korvane {

class BSActNode : public BNActNode {
public:
    static BSActNode* create(const eng::Size& size);
    using BNActNode::init;
    bool init(const eng::Size& size) override;
};

} // namespace Korvane
