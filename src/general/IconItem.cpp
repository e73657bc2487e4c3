/*
 * Allocates a talent icon and passes it with its init result to finishCreate.
 */
#include "general/IconItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

IconItem* IconItem::create() {
    auto* node = new IconItem();
    return eng::finishCreate(node, node->init());
}

} // namespace Korvane
