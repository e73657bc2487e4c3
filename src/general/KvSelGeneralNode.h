// One portrait cell of the legion's general picker: the general picker's cell (box button, portrait,
// profession icon and level, or the empty placeholder) under the name the barracks use. Main thread only.
#pragma once

#include "general/GeneralSelNode.h"

namespace Korvane {

class KvSelGeneralNode : public GeneralSelNode {
public:
    static KvSelGeneralNode* create();
};

} // namespace Korvane
