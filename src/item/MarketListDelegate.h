// What the levy list tells its owner when a row is chosen (rows are disabled, so in practice never).
#pragma once

namespace Korvane {

class MarketItem;

class MarketListDelegate {
public:
    virtual ~MarketListDelegate() = default;
    virtual void onMarketListSel(MarketItem* item) = 0;
};

} // namespace Korvane
