// Told when a roster row was chosen; implemented by the generals window and the equipment window.
#pragma once

namespace Korvane {

class GeneralItem;

class GeneralItemListDelegate {
public:
    virtual ~GeneralItemListDelegate() = default;
    virtual void onGeneralListSel(GeneralItem* item) = 0;
};

} // namespace Korvane
