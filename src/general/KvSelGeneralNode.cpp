/*
 * Makes one picker cell and initialises it with what GeneralSelNode provides.
 */
#include "general/KvSelGeneralNode.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvSelGeneralNode* KvSelGeneralNode::create() {
    auto* node = new KvSelGeneralNode();
    return eng::finishCreate(node, node->init());
}

} // namespace Korvane
