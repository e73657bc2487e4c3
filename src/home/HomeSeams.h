// Fills the entries of the seams below that the town hub and the home city answer.
#pragma once

namespace Korvane {

void installHomeSeams();

} // namespace Korvane
