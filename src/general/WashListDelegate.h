// Told when a price row of the cultivation page was chosen.
#pragma once

namespace Korvane {

class WashItem;

class WashListDelegate {
public:
    virtual ~WashListDelegate() = default;
    virtual void onWashListSel(WashItem* item) = 0;
};

} // namespace Korvane
