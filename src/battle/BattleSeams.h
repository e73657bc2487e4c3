// Fills the entries of the seams below that the battle scenes answer.
#pragma once

namespace Korvane {

void installBattleSeams();

} // namespace Korvane
