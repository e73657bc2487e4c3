// Fills the seams through which the layers below reach the quest folder's screens; installing again replaces
// what was there. Called by installSeams() at start-up and by the fixtures of the tests above.
#pragma once

namespace Korvane {

void installQuestSeams();

} // namespace Korvane
