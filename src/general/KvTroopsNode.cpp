/*
 * Makes a node whose whole setup is the base node's own init, with nothing added.
 */
#include "general/KvTroopsNode.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvTroopsNode* KvTroopsNode::create() {
    auto* node = new KvTroopsNode();
    return eng::finishCreate(node, node->init());
}

bool KvTroopsNode::init() {
    return eng::Node::init();
}

} // namespace Korvane
