// Fills the entries of the seams below that the quest windows answer.
#pragma once

namespace Korvane {

void installQuestSeams();

} // namespace Korvane
