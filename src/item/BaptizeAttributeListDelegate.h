// Told when a row of the re-roll tab's attribute list was chosen.
#pragma once

namespace Korvane {

class BaptizeAttributeItem;

class BaptizeAttributeListDelegate {
public:
    virtual ~BaptizeAttributeListDelegate() = default;
    virtual void onBaptizeAttributeListSel(BaptizeAttributeItem* item) = 0;
};

} // namespace Korvane
