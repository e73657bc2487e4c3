// One step of a batch worship: a number the altar does not use, the drawn tactic and the altar level
// after the step.
#pragma once

namespace Korvane {

struct BatchData {
    int first = 0;
    int t_id = 0;
    int quality = 0;
};

} // namespace Korvane
