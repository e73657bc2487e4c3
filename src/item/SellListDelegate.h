// Told when an offer of the equipment shop was chosen.
#pragma once

namespace Korvane {

class SellItem;

class SellListDelegate {
public:
    virtual ~SellListDelegate() = default;
    virtual void onSellListSel(SellItem* item) = 0;
};

} // namespace Korvane
