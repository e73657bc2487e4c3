// The layout of the player card's button row. Every card in the game uses the standard row; the
// three-button row exists for a card that no screen opens yet.
#pragma once

namespace Korvane {

enum Bleeds : int {
    BleedsStandard = 1,
    BleedsThree = 3,
};

} // namespace Korvane
