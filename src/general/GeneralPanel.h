// The generals window on one of its pages: roster, equipment, recruit, buy, train, souls. Its contents come
// with the generals and troops feature; for now it opens on its page and closes. Owned by its parent; main
// thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class GeneralPanel : public KvPanelV2 {
public:
    GeneralPanel() = default;
    using KvPanelV2::init;
    enum Page { Roster = 0, Equipment = 1, Recruit = 2, Buy = 3, Train = 4, Souls = 5 };
    // An unknown page opens the roster; the general is the one to show first (0: none).
    bool init(int page, int general);
    int getPage() const { return m_page; }
    int getGeneral() const { return m_general; }

private:
    int m_page = Roster;
    int m_general = 0;
};

} // namespace Korvane
