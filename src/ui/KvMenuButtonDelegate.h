// What the owner of a menu button hears as its strips start and finish sliding; the flag is true
// when the menu opens. Not retained by the menu. Main thread only.
#pragma once

namespace Korvane {

class KvMenuButtonDelegate {
public:
    virtual ~KvMenuButtonDelegate() = default;
    virtual void onBeginExpand(bool opening) = 0;
    virtual void onAfterExpand(bool opened) = 0;
};

} // namespace Korvane
