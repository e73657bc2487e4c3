// The player contest's main window: the union contest panel's body with the player contest's
// sheets, texts, commands, reply members, observer bit and stage derivation, the entry rule naming
// the officer rank and the arena placing, no owner flag, the player bracket and the rules window
// in the running scene. Owned by the player contest scene; main thread only.
#pragma once

#include "union/BestUnionPanel.h"

namespace Korvane {

class BSMatchPanel;

class BestUserPanel : public BestUnionPanel {
public:
    BestUserPanel();

    // The open bracket, or null.
    BSMatchPanel* getMatchPanel() const;
};

} // namespace Korvane
