// The consorts window; the opener sets where it starts before init. Its contents come with the generals and
// troops feature; for now it opens on its page and closes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvBeautyPanel : public KvPanelV2 {
public:
    KvBeautyPanel() = default;
    using KvPanelV2::init;
    bool init() override;
    // Set before init; the main menu starts at 0.
    int m_startIndex = 0;
    // Set before init when the window shows another player's consorts; 0 for the player's own.
    int m_otherUid = 0;
};

} // namespace Korvane
