// The player contest's rewards column.
#include "union/BSRwNode.h"

#include "union/ContestKind.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Builds the player contest's rewards column by running the union column's shared setup with the
// player contest's ContestKind, from create through init.
BSRwNode* BSRwNode::create(const eng::Size& size) {
    auto* node = new BSRwNode();
    return eng::finishCreate(node, node->init(size));
}

bool BSRwNode::init(const eng::Size& size) {
    return initWith(size, ContestKind::playerContest());
}

} // namespace Korvane
