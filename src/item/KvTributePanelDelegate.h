// What the sea panel tells its scene: the player chose a ship to rob. Empty defaults; the close call
// is kept for the slot order and nobody makes it.
#pragma once

namespace Korvane {

class KvTributePanelDelegate {
public:
    virtual ~KvTributePanelDelegate() = default;
    virtual void onTributeClose() {}
    // The ship of the player uid.
    virtual void onRobberyFight(int uid) { (void)uid; }
    virtual void onRobberyNpcFight(int npcShipId) { (void)npcShipId; }
};

} // namespace Korvane
