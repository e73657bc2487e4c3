// Start-up wiring: fills every seam through which a lower layer reaches the screens above it. Called once
// at start-up, and again by test fixtures; installing again replaces what was there. Main thread only.
#pragma once

namespace Korvane {

void installSeams();

} // namespace Korvane
