// A standard help panel: a text file of the assets in a scrolling box (264 x 252, titled "help"),
// with an arrow that floats while the text is not at its top. A missing file leaves the box empty and
// the panel usable. The rankings' and the world map's help panels are this panel with their own
// file. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"
#include "ui/KvScrollYDelegate.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class KvSprite;

class KvHelpPanel : public KvPanelV2, public KvScrollYDelegate {
public:
    ~KvHelpPanel() override;
    // The arrow shows while the text is not at its top (offset 0 is its bottom end).
    void onScrollY(float offset) override;

    eng::LabelTTF* getHelpLabel() const { return m_label; }
    KvSprite* getMoreArrow() const { return m_more; }
    KvScrollLayer* getScrollView() const { return m_scroll; }

protected:
    KvHelpPanel() = default;
    // False when the panel base fails.
    bool initWithFile(const char* file);

private:
    KvClipLayer* m_clip = nullptr;     // children of the content
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    eng::LabelTTF* m_label = nullptr;  // child of the scroll view
    KvSprite* m_more = nullptr;
};

} // namespace Korvane
