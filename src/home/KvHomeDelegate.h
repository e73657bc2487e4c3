// Told by a home city layer shown over another screen (a friend's city): its return button was
// pressed, or its menu asks to be shown. Empty defaults.
#pragma once

namespace Korvane {

class KvHomeDelegate {
public:
    virtual ~KvHomeDelegate() = default;
    virtual void onHomeClose() {}
    virtual void onHomeShowMenu() {}
};

} // namespace Korvane
