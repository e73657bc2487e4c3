// Fills the seams through which the layers below reach the generals folder's windows; installing again
// replaces what was there. Called by installSeams() at start-up and by the fixtures of the tests above.
#pragma once

namespace Korvane {

void installGeneralSeams();

} // namespace Korvane
