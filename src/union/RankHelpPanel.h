// The rankings window's help: "rank_help.txt" in a scrolling box, with an arrow that shows while
// the text is not at its top. Shown inside the rankings window; main thread only.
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

class RankHelpPanel : public KvPanelV2, public KvScrollYDelegate {
public:
    static constexpr const char* kHelpFile = "rank_help.txt";

    RankHelpPanel() = default;
    ~RankHelpPanel() override;
    using KvPanelV2::init;
    // False when the panel base fails; a missing help file leaves the box empty.
    bool init() override;
    void onScrollY(float offset) override;

    eng::LabelTTF* getHelpLabel() const { return m_label; }
    KvSprite* getMoreArrow() const { return m_more; }
    KvScrollLayer* getScrollView() const { return m_scroll; }

private:
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    KvClipLayer* m_clip = nullptr;     // descendant
    eng::LabelTTF* m_label = nullptr;  // child of the scroll view
    KvSprite* m_more = nullptr;        // descendant
};

} // namespace Korvane
