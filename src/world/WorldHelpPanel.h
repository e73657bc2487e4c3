// The world map's help: the text of "world_help.txt" in a clipped scroll view, with an arrow that
// floats while the text is not at its top. Shown in the running scene; owned by its parent.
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

class WorldHelpPanel : public KvPanelV2, public KvScrollYDelegate {
public:
    static constexpr const char* kHelpFile = "world_help.txt";

    static WorldHelpPanel* create();
    ~WorldHelpPanel() override;
    bool init() override;
    void onScrollY(float offset) override;

    eng::LabelTTF* getLabel() const { return m_label; }
    KvSprite* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }

private:
    WorldHelpPanel() = default;

    KvClipLayer* m_clip = nullptr; // children of the content
    KvScrollLayer* m_scroll = nullptr;
    eng::LabelTTF* m_label = nullptr;
    KvSprite* m_arrow = nullptr;
};

} // namespace Korvane
