// The tip behind the HUD's country flag: the player's flag, whether he may change country now or how
// long he still waits, and four rows on feats, medals, action points and wins. Shown in the running
// scene; owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <string>

namespace Korvane {

class KvColorLabel;

class WorldTilteTip : public KvPanelV2 {
public:
    static WorldTilteTip* create();
    bool init() override;

    // "world_132" once the change-country wait is over, else "world_133" with the time left.
    static std::string getCountryTipContent();

    KvColorLabel* getContentLabel() const { return m_label; }

private:
    WorldTilteTip() = default;

    KvColorLabel* m_label = nullptr; // child of the content
};

} // namespace Korvane
