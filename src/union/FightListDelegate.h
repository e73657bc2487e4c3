// Told by a fight list which row's view button was pressed.
#pragma once

namespace Korvane {

class FightItem;

class FightListDelegate {
public:
    virtual ~FightListDelegate() = default;
    virtual void onFightSel(FightItem* item) = 0;
};

} // namespace Korvane
