// The world map's help: "world_help.txt" in the standard help panel. Shown in the running scene;
// owned by its parent; main thread only.
#pragma once

#include "ui/KvHelpPanel.h"

namespace Korvane {

class WorldHelpPanel : public KvHelpPanel {
public:
    static constexpr const char* kHelpFile = "world_help.txt";

    static WorldHelpPanel* create();
    using KvPanelV2::init;
    bool init() override { return initWithFile(kHelpFile); }

    eng::LabelTTF* getLabel() const { return getHelpLabel(); }
    KvSprite* getArrow() const { return getMoreArrow(); }
    KvScrollLayer* getScroll() const { return getScrollView(); }

private:
    WorldHelpPanel() = default;
};

} // namespace Korvane
