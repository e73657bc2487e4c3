// The altar as its temporary row sees it: a drawn tactic was pressed.
#pragma once

namespace Korvane {

class TacticalItem;

class TacticalItemDelegate {
public:
    virtual ~TacticalItemDelegate() = default;
    virtual void onTacticalItemSel(TacticalItem* item) = 0;
};

} // namespace Korvane
