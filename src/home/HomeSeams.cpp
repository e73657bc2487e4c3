#include "home/HomeSeams.h"

#include "frame/KvJavaBridge.h"
#include "frame/KvMarqueeSink.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeScene.h"
#include "home/KvHubSeams.h"
#include "home/KvMarquee.h"
#include "home/KvQrLoginPanel.h"
#include "home/KvSetPanel.h"
#include "home/Marquee.h"

#include "engine/Director.h"

namespace Korvane {

namespace {

// The Java callbacks land on the login panel and the settings window.
class JavaCallbacks : public KvJavaBridgeDelegate {
public:
    void initOK() override { KvQrLoginPanel::instance()->setLoginBtn(true); }
    void severLoginOk(const std::string& zoneName, const std::string& zoneUrl, const std::string& account,
                      const std::string& password) override {
        KvQrLoginPanel::instance()->severLoginOk(zoneName, zoneUrl, account, password);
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
    void onSessionLost() override {
        KvFirstScene* hub = KvFirstScene::scene();
        eng::Director* director = eng::Director::instance();
        if (director->getRunningScene() == hub) {
            hub->onClearSence();
            hub->onLogin();
            return;
        }
        hub->setLoginPending(true);
        director->replaceScene(hub);
    }
};

} // namespace

void installHomeSeams() {
    static JavaCallbacks s_javaCallbacks;
    static MarqueeSink s_marqueeSink;
    static SessionLoss s_sessionLoss;
    KvJavaBridge::callbacks().install(&s_javaCallbacks);
    KvMarqueeSink::slot().install(&s_marqueeSink);
    KvHttpPost1::sessionLoss().install(&s_sessionLoss);
    KvHubSeams::destinations().install(KvFirstScene::kHomeCity, [] { return KvHomeScene::scene(); });
}

} // namespace Korvane
