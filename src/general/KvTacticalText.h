// Names of the game's effects (attack, defence, ...) for every screen that lists effects with their values:
// the one reader of the configuration table of effects. Main thread only.
#pragma once

#include <string>

namespace Korvane {

class KvTacticalText {
public:
    // The effect's name; empty when the table has no such row or cannot be read.
    static std::string geteffect(unsigned short id);
};

} // namespace Korvane
