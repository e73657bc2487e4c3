// The country task's reward list.
#include "world/TaskResItemListNode.h"

#include "world/TaskResItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Builds the rations list with its entry type swapped: the inherited code gets TaskResItem nodes
// through the makeItem override.
TaskResItemListNode* TaskResItemListNode::create() {
    auto* node = new TaskResItemListNode();
    return eng::finishCreate(node, node->init());
}

CountryRationsItem* TaskResItemListNode::makeItem() {
    return TaskResItem::create();
}

} // namespace Korvane
