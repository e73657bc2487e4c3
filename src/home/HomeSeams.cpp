// The town hub and the home city behind the tutorial's view.
#include "home/HomeSeams.h"

#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeMenuLayer.h"
#include "home/KvHomeScene.h"
#include "model/Errand.h"
#include "model/ErrandView.h"
#include "ui/KvButton.h"

#include "engine/Director.h"

namespace Korvane {

namespace {

KvFirstMenuLayer* hubMenu() {
    KvFirstScene* hub = KvFirstScene::current();
    return hub ? hub->getMenu() : nullptr;
}

KvHomeScene* runningHome() {
    return KvHomeScene::IsMyRun() ? KvHomeScene::current() : nullptr;
}

} // namespace

void installHomeSeams() {
    ErrandView& view = ErrandView::instance();
    view.hubRunning = [] {
        KvFirstScene* hub = KvFirstScene::current();
        return hub && eng::Director::instance()->getRunningScene() == hub;
    };
    view.homeRunning = [] { return KvHomeScene::IsMyRun(); };
    view.resetMenus = [] {
        if (KvFirstMenuLayer* menu = hubMenu()) menu->resetBottuon();
        if (KvHomeScene* home = runningHome()) {
            if (KvHomeMenuLayer* menu = home->getMenu()) menu->resetBottuon();
        }
    };
    view.showQuestButton = [](bool shown) {
        if (KvFirstMenuLayer* menu = hubMenu()) {
            if (KvButton* quest = menu->getTopIcon(KvFirstMenuLayer::kQuestIcon)) {
                quest->setVisible(shown);
                if (auto* attached = static_cast<eng::Node*>(quest->getUserData()))
                    attached->setVisible(shown);
            }
        }
    };
    KvMenuLayer::setBackToHub([] {
        Errand::instance()->closeGuide();
        eng::Director::instance()->replaceScene(KvFirstScene::scene());
    });
    view.cancelCreateTip = [] {
        if (KvHomeScene* home = runningHome()) {
            if (KvHomeLayer* layer = home->getHomeLayer()) layer->cancelCreateTip();
        }
    };
}

} // namespace Korvane
