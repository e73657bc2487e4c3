// The progress of one quest target: done, and how far.
#pragma once

namespace Korvane {

struct CompletionStatus {
    bool done = false;
    int progress = 0;
};

} // namespace Korvane
