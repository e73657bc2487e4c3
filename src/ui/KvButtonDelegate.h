// What a button tells its owner. Buttons never retain their delegate. Every callback does nothing
// unless overridden.
#pragma once

namespace Korvane {

class KvButton;

class KvButtonDelegate {
public:
    virtual ~KvButtonDelegate() = default;

    // A click; for press-and-hold buttons the end of the hold, possibly twice for one release.
    virtual void onButtonClick(KvButton* button) { (void)button; }
    virtual void onButtonDragStart(KvButton* button) { (void)button; }
    // Press-and-hold buttons only: the finger went down.
    virtual void onButtonDown(KvButton* button) { (void)button; }
};

} // namespace Korvane
