// The market window's frame and page choice.
#include "item/MarketPanel.h"

namespace Korvane {

bool MarketPanel::init(int page) {
    m_page = page == Resources ? Resources : Market;
    return KvPanelV2::init(nullptr, eng::Size(440, 280));
}

} // namespace Korvane
