// What a pager's owner hears: every horizontal offset, page changes and the end of a page
// animation. Every callback does nothing unless overridden.
#pragma once

namespace Korvane {

class KvXScrollLayer;

class KvScrollLayerDelegate {
public:
    virtual ~KvScrollLayerDelegate() = default;
    virtual void onXScroll(KvXScrollLayer* layer, float x) { (void)layer, (void)x; }
    // The page that is now current or is being moved to.
    virtual void onScrollPageChanged(int page) { (void)page; }
    // A page animation that changed the page has ended.
    virtual void onScrollDidPageAniamte() {}
};

} // namespace Korvane
