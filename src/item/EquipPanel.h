// The equipment forging window on one of its pages: enhance, compose, up-star, re-roll. The
// pages come with the forging feature; for now it opens on a page and closes. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class EquipPanel : public KvPanelV2 {
public:
    enum Page { Enhance = 0, Compose = 1, UpStar = 2, Reroll = 3 };

    using KvPanelV2::init;
    // An unknown page opens the enhance page.
    bool init(int page);
    int getPage() const { return m_page; }

private:
    int m_page = Enhance;
};

} // namespace Korvane
