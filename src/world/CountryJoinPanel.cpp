// The country windows' shared panel.
#include "world/CountryJoinPanel.h"

#include "frame/KvRCManager.h"

namespace Korvane {

// Builds the screen in steps, base panel, background, art and back button, and gives up with false
// at the first one that fails; the dim waits for afterShowCall, which adds it before the base
// handles the event.
bool CountryJoinPanel::initScreen(KvButtonDelegate* delegate) {
    if (!KvDialogPanel::init()) return false;
    KvRCManager::cacheResource(this, "wars_join_bg.jpg", nullptr, nullptr);
    if (!m_art.build(this, delegate)) return false;
    const eng::Size& size = getContentSize();
    return addCloseButton("wars_join_backup.png", "wars_join_backdown.png", "wars_join_backup.png", this,
                          eng::Point(size.width - 6, size.height - 4));
}

void CountryJoinPanel::afterShowCall() {
    CountryJoinArt::addDimCover(this, m_dimCover);
    KvDialogPanel::afterShowCall();
}

} // namespace Korvane
