// Told by the arena panel's lists that the attack button of a ladder row was pressed. Main thread only.
#pragma once

namespace Korvane {

class SportsItem;

class SportsListDelegate {
public:
    virtual ~SportsListDelegate() = default;
    virtual void onSportsListSel(SportsItem* item) = 0;
};

} // namespace Korvane
