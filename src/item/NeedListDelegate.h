// Told when a cell of a forging tab's material grid was pressed.
#pragma once

namespace Korvane {

class NeedItem;

class NeedListDelegate {
public:
    virtual ~NeedListDelegate() = default;
    virtual void onNeedListSel(NeedItem* item) = 0;
};

} // namespace Korvane
