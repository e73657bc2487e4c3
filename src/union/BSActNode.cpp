// The player contest's rules column.
#include "union/BSActNode.h"

#include "union/ContestKind.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Reuses the inherited column layout: create runs init, which passes the player contest's kind on
// to initWith.
BSActNode* BSActNode::create(const eng::Size& size) {
    auto* node = new BSActNode();
    return eng::finishCreate(node, node->init(size));
}

bool BSActNode::init(const eng::Size& size) {
    return initWith(size, ContestKind::playerContest());
}

} // namespace Korvane
