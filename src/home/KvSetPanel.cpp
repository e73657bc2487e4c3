#include "home/KvSetPanel.h"

#include "engine/Director.h"
#include "frame/net/KvNetMonitor.h"
#include "home/KvFirstScene.h"
#include "model/SetFile.h"

namespace Korvane {

KvSetPanel* KvSetPanel::s_shown = nullptr;

KvSetPanel::KvSetPanel() {
    s_shown = this;
}

KvSetPanel::~KvSetPanel() {
    if (s_shown == this) s_shown = nullptr;
}

void KvSetPanel::gameLogout() {
    KvNetMonitor::sharedNetMonitor()->disConnect();
    SetFile::clearData();
    KvFirstScene* hub = KvFirstScene::scene();
    eng::Director* director = eng::Director::instance();
    if (director->getRunningScene() == hub) {
        if (s_shown) s_shown->removeFromParentAndCleanup(true);
        hub->onLogin();
        return;
    }
    // The hub shows the login panel once it is entered again.
    hub->setLoginPending(true);
    director->replaceScene(hub);
}

} // namespace Korvane
