// One result of a batch cultivation: the three changes and whether the server kept them.
#pragma once

namespace Korvane {

struct BatchBuyAttributeInfo {
    int command = 0;
    int takeo = 0;
    int strategy = 0;
    bool kept = false;
};

} // namespace Korvane
