// Told which soldier type the player chose for a legion.
#pragma once

namespace Korvane {

struct SoldierModel;

class KvSelSoldierPanelDelegate {
public:
    virtual ~KvSelSoldierPanelDelegate() = default;
    virtual void onSelSoldier(SoldierModel* soldier) = 0;
};

} // namespace Korvane
