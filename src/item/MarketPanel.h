// The depot market window: the market page (0) or the resources page (1). Its pages come with
// the depot feature; for now it opens on a page and closes. Main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class MarketPanel : public KvPanelV2 {
public:
    enum Page { Market = 0, Resources = 1 };

    using KvPanelV2::init;
    // An unknown page opens the market page.
    bool init(int page);
    int getPage() const { return m_page; }

private:
    int m_page = Market;
};

} // namespace Korvane
