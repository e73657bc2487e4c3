// The legion window on one of its pages: formation, soldiers, soldier training. Its contents come with the
// generals and troops feature; for now it opens on its page and closes. Owned by its parent; main thread
// only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvLegionPanel : public KvPanelV2 {
public:
    KvLegionPanel() = default;
    using KvPanelV2::init;
    enum Page { Formation = 0, Soldiers = 1, SoldierTraining = 2 };
    // An unknown page opens the formation.
    bool init(int page);
    int getPage() const { return m_page; }

private:
    int m_page = Formation;
};

} // namespace Korvane
