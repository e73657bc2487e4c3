// The player contest's rules window.
#include "union/BSActRwPanel.h"

#include "union/BSActNode.h"
#include "union/BSRwNode.h"

namespace Korvane {

bool BSActRwPanel::init() {
    return initWith(BSActNode::create(columnSize()), BSRwNode::create(columnSize()));
}

} // namespace Korvane
