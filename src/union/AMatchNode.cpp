// The bracket's upper half, slots 1 to 8.
#include "union/AMatchNode.h"

#include "engine/FinishCreate.h"

namespace Korvane {

AMatchNode* AMatchNode::create() {
    auto* node = new AMatchNode();
    return eng::finishCreate(node, node->init());
}

bool AMatchNode::init() {
    if (!MatchNode::init()) return false;
    addFlag("best_union32_flagA.png");
    return true;
}

void AMatchNode::resetObject() {
    fileHalf(1);
}

} // namespace Korvane
