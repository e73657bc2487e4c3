// How often the calling thread has been taken off its core while it still wanted to run, as the system
// counts it. A thread that waits awake reads it to learn that it keeps another thread from running.
#pragma once

namespace Korvane {

// Involuntary context switches of the calling thread so far; -1 where the system does not tell.
long threadPreemptions();

} // namespace Korvane
