// What the medal ranking hears when a row's check button is pressed.
#pragma once

namespace Korvane {

class WarRankItem;

class WarRankListDelegate {
public:
    virtual ~WarRankListDelegate() = default;
    virtual void onWarRankListSel(WarRankItem* item) = 0;
};

} // namespace Korvane
