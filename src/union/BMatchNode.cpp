// The bracket's lower half, slots 9 to 16.
#include "union/BMatchNode.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Specialises MatchNode for one half: init adds the flag once the base is built, and resetObject
// fills the slots from 9 on.
BMatchNode* BMatchNode::create() {
    auto* node = new BMatchNode();
    return eng::finishCreate(node, node->init());
}

bool BMatchNode::init() {
    if (!MatchNode::init()) return false;
    addFlag("best_union32_flagB.png");
    return true;
}

void BMatchNode::resetObject() {
    fileHalf(9);
}

} // namespace Korvane
