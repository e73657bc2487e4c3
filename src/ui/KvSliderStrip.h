// What the two pager strips share: a frame picture with a window clipped onto it, a pager inside the
// window that pages one item at a time and stops at the unlocked limit, and the switch of its
// scrolling and touch. The number picker and the node slider differ only in what they put on the pager
// and where the window sits. Main thread only.
#pragma once

#include "ui/KvScrollLayerDelegate.h"

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace Korvane {

class KvClipLayer;
class KvXScrollLayer;

class KvSliderStrip : public eng::Node, public KvScrollLayerDelegate {
public:
    static constexpr float kPageTime = 0.3f;

    void setIsEnable(bool enabled);

    const eng::Size& getWindowSize() const { return m_window; }
    KvXScrollLayer* getPager() const { return m_pager; }
    KvClipLayer* getClip() const { return m_clip; }
    int getLastIndex() const { return m_lastIndex; }

protected:
    // Where the clipped window sits on the frame picture.
    enum class WindowPlace { BottomLeft, Centre };

    KvSliderStrip() = default;
    // The background picture (a frame name or a file) gives the node its size; false when it is missing.
    bool initStrip(const char* logTag, float width, const char* background, const char* foreground,
                   WindowPlace place, int foregroundZ);
    // A new pager at the window's origin.
    void addPager();
    // Paging by pageWidth over contentWidth, with this strip hearing the pages, up to pageCount.
    void setPaging(float contentWidth, int pageWidth, int pageCount);

    eng::Size m_window;
    KvXScrollLayer* m_pager = nullptr; // child of the clip
    KvClipLayer* m_clip = nullptr;     // child
    int m_lastIndex = 0;
};

} // namespace Korvane
