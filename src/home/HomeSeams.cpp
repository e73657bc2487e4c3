/*
 * Connects lower layers to the hub and home city through installed callbacks, so those layers need
 * not include the scenes. The installed objects and lambdas hold no scene or panel; they look up
 * the current one when called, because it may have been replaced since installation. Java
 * callbacks go to the login panel or logout, notices to the marquee, a lost session to the hub,
 * and quest requests to whichever menus exist. installHomeSeams() has to run before these routes
 * can answer.
 */
#include "home/HomeSeams.h"

#include "frame/KvJavaBridge.h"
#include "frame/KvMarqueeSink.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeMenuLayer.h"
#include "home/KvHomeScene.h"
#include "home/KvHubSeams.h"
#include "home/KvMarquee.h"
#include "home/KvQrLoginPanel.h"
#include "home/KvSetPanel.h"
#include "home/Marquee.h"
#include "model/Errand.h"
#include "ui/KvButton.h"
#include "ui/KvMenuLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// The Java callbacks land on the login panel and the settings window. Only the panel on screen may
// run a chain: building one here would log in behind the player's back.
class JavaCallbacks : public KvJavaBridgeDelegate {
public:
    void initOK() override {
        // The panel is looked up at the moment of the callback, since the account service can
        // answer when none is open; the event is then logged and dropped.
        KvQrLoginPanel* panel = KvQrLoginPanel::current();
        if (!panel) {
            eng::logWarning("JavaCallbacks", "bridge: account service ready, no login panel to tell");
            return;
        }
        panel->setLoginBtn(true);
    }
    void severLoginOk(const std::string& zoneName, const std::string& zoneUrl, const std::string& account,
                      const std::string& password) override {
        KvQrLoginPanel* panel = KvQrLoginPanel::current();
        if (!panel) {
            eng::logWarning("JavaCallbacks", "bridge: channel login for zone %s ignored, no login panel",
                            zoneName.c_str());
            return;
        }
        panel->severLoginOk(zoneName, zoneUrl, account, password);
    }
    void logOut() override { KvSetPanel::gameLogout(); }
};

// The banner's queue.
class MarqueeSink : public KvMarqueeSink {
public:
    void addNotice(const std::string& text, int passes, bool toChat) override {
        KvMarquee::instance()->addInfo(Marquee::create(text, passes), toChat);
    }
    void show() override { KvMarquee::instance()->show(); }
    void hide() override { KvMarquee::instance()->hide(); }
    void clear() override { KvMarquee::instance()->clearData(); }
};

// A lost session ends on the hub's login panel: at once when the hub runs, else when it is entered.
class SessionLoss : public KvSessionLossDelegate {
public:
    // The hub is either already running and can open its login directly, or must first become the
    // running scene.
    void onSessionLost() override {
        KvFirstScene* hub = KvFirstScene::scene();
        eng::Director* director = eng::Director::instance();
        if (director->getRunningScene() == hub) {
            hub->onClearSence();
            hub->onLogin();
            return;
        }
        // The flag is set before the scene change so that the hub finds it when it is entered.
        hub->setLoginPending(true);
        director->replaceScene(hub);
    }
};

// Null while no hub exists; callers must check it. It uses current() rather than scene(), as
// asking for a menu only makes sense for an existing hub.
KvFirstMenuLayer* hubMenu() {
    KvFirstScene* hub = KvFirstScene::current();
    return hub ? hub->getMenu() : nullptr;
}

// A home city that exists but is not the running scene counts as absent here, so quest calls leave
// it untouched.
KvHomeScene* runningHome() {
    return KvHomeScene::IsMyRun() ? KvHomeScene::current() : nullptr;
}

// What the quest controller asks of the hub and the home city.
void installErrandSeams() {
    Errand::Checks& checks = Errand::checks();
    checks.install(Errand::kHubRuns, [] {
        KvFirstScene* hub = KvFirstScene::current();
        return hub && eng::Director::instance()->getRunningScene() == hub;
    });
    checks.install(Errand::kHomeRuns, [] { return KvHomeScene::IsMyRun(); });
    Errand::Calls& calls = Errand::calls();
    // Both menus are tried independently: either may be missing, and the bool argument has no
    // meaning for this call.
    calls.install(Errand::kResetMenus, [](bool) {
        if (KvFirstMenuLayer* menu = hubMenu()) menu->resetBottuon();
        if (KvHomeScene* home = runningHome()) {
            if (KvHomeMenuLayer* menu = home->getMenu()) menu->resetBottuon();
        }
    });
    calls.install(Errand::kShowQuestButton, [](bool shown) {
        KvFirstMenuLayer* menu = hubMenu();
        KvButton* quest = menu ? menu->getTopIcon(KvFirstMenuLayer::kQuestIcon) : nullptr;
        if (!quest) return;
        quest->setVisible(shown);
        // The user data is an untyped pointer cast without a check, so whoever sets it on the
        // quest icon must store an eng::Node. That node is shown and hidden together with the
        // icon.
        if (auto* attached = static_cast<eng::Node*>(quest->getUserData())) attached->setVisible(shown);
    });
    calls.install(Errand::kCancelCreateTip, [](bool) {
        if (KvHomeScene* home = runningHome()) {
            if (KvHomeLayer* layer = home->getHomeLayer()) layer->cancelCreateTip();
        }
    });
    // The menus' back button.
    KvMenuLayer::setBackToHub([] {
        // The guide is closed while the scene it was opened over is still the running one, before
        // the hub replaces it.
        Errand::instance()->closeGuide();
        eng::Director::instance()->replaceScene(KvFirstScene::scene());
    });
}

} // namespace

void installHomeSeams() {
    installErrandSeams();
    // The slots receive plain pointers, so these objects are static: they are built on the first
    // call and last until the program ends. A second call installs the same objects again.
    static JavaCallbacks s_javaCallbacks;
    static MarqueeSink s_marqueeSink;
    static SessionLoss s_sessionLoss;
    KvJavaBridge::callbacks().install(&s_javaCallbacks);
    KvMarqueeSink::slot().install(&s_marqueeSink);
    KvHttpPost1::sessionLoss().install(&s_sessionLoss);
    // The lambda defers KvHomeScene::scene() until the destination is asked for, so installing it
    // does not create the home city.
    KvHubSeams::destinations().install(KvFirstScene::kHomeCity, [] { return KvHomeScene::scene(); });
}

} // namespace Korvane
