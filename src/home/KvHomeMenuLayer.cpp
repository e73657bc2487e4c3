// The home menu's drawers.
#include "home/KvHomeMenuLayer.h"

#include "ui/KvMenuButton.h"

namespace Korvane {

void KvHomeMenuLayer::resetBottuon() {
    if (!m_menuButton) return;
    m_menuButton->arrayRightItemVisible();
    m_menuButton->arrayBottomItemVisible();
}

} // namespace Korvane
