// Listener of the tactic model: told after every tactic update.
#pragma once

namespace Korvane {

class TacticalListDelegate {
public:
    virtual ~TacticalListDelegate() = default;
    // The model always passes 112.
    virtual void onTacticalkSel(unsigned char code) { (void)code; }
};

} // namespace Korvane
