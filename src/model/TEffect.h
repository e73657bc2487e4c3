// One parsed part of a tactic's e_value: an effect id and its value.
#pragma once

namespace Korvane {

struct TEffect {
    int id = 0;
    int value = 0;
};

} // namespace Korvane
