// What the tribute screens implement to hear the answers of the tribute ship commands. Every call
// comes on the main thread, only after a successful reply that carried its member.
#pragma once

namespace Korvane {

class ShipModelListDelegate {
public:
    virtual ~ShipModelListDelegate() = default;
    // 1 after a call for the dragon ship, 2 once the bag has been refreshed after it.
    virtual void callShipBack(int step) { (void)step; }
    virtual void escortNpcBack() {}
    // The escort page with its NPC ships is complete.
    virtual void escortUserBack() {}
    virtual void finishCoolBack() {}
    virtual void getNewRobberyBack() {}
    virtual void getRewardInfoBack() {}
    virtual void getShipRewardBack() {}
    virtual void refreshShipBack() {}
    virtual void robberyBack() {}
    virtual void robberyNpcBack() {}
    virtual void selectEscortNpcBack() {}
    virtual void selectEscortUserNpcBack() {}
    virtual void startEscortBack() {}
};

} // namespace Korvane
