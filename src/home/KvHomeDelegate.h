// Told by a home city map layer: its visit banner's return button was pressed (a friend's city), or
// its owner's menu drawer should be shown or hidden (hidden while a building is selected). Empty
// defaults.
#pragma once

namespace Korvane {

class KvHomeDelegate {
public:
    virtual ~KvHomeDelegate() = default;
    virtual void onHomeClose() {}
    virtual void onHomeShowMenu(bool show) { (void)show; }
};

} // namespace Korvane
