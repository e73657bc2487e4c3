// What the war-prop column tells the HUD: a grid was tapped.
#pragma once

namespace Korvane {

class PropItem;

class PropListDelegate {
public:
    virtual ~PropListDelegate() = default;
    virtual void onPropListDelegateListSel(PropItem* item) { (void)item; }
};

} // namespace Korvane
