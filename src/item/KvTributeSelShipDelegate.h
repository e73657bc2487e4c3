// What the ship selection panel tells the sea panel: the player starts an escort. The index is the
// box selected; the voyage itself sails the type the ship model holds.
#pragma once

namespace Korvane {

class KvTributeSelShipDelegate {
public:
    virtual ~KvTributeSelShipDelegate() = default;
    virtual void onEscort(int index) { (void)index; }
};

} // namespace Korvane
