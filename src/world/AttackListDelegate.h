// What the row of a city's defenders tells its panel.
#pragma once

namespace Korvane {

class AttackItem;

class AttackListDelegate {
public:
    virtual ~AttackListDelegate() = default;
    // The attack button of the item was pressed.
    virtual void onAttackListSel(AttackItem* item) { (void)item; }
};

} // namespace Korvane
