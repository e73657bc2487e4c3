// The home city scene.
#include "home/KvHomeScene.h"

#include "home/KvBuildTip.h"
#include "home/KvChatMenu.h"
#include "home/KvChatRoom.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeMenuLayer.h"
#include "home/KvMarquee.h"
#include "model/Errand.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvMenuButton.h"
#include "ui/KvSprite.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sequence.h"

namespace Korvane {

namespace {

constexpr float kDelayedCall = 0.2f;
constexpr int kMenuZ = 10000;
constexpr int kRoadLightZ = 9999;

} // namespace

// Covers a scene destroyed without an exit. After a normal onExit the layer is already null and
// dropLayer does nothing.
KvHomeScene::~KvHomeScene() {
    dropLayer();
}

// The map layer is made before the menu, so makeLayer finds no menu and skips joining the two.
// That is why the same three links are set here once the menu exists.
bool KvHomeScene::init() {
    if (!KvScene::init()) return false;
    makeLayer();
    if (!m_layer) return false;
    m_menu = KvHomeMenuLayer::create();
    if (!m_menu) return false;
    addChild(m_menu, kMenuZ);
    // Takes the manage button over from the menu, which made itself the delegate in its own init.
    // Its clicks then reach onButtonClick below, where the map layer is at hand.
    if (KvButton* manage = m_menu->getManageButton()) manage->m_delegate = this;
    m_menu->m_cateDelegate = m_layer;
    m_layer->setBuildTip(m_menu->getBuildTip());
    m_layer->setCteQueue(m_menu->getCteQueue());
    return true;
}

// The layer keeps the reference from its creation besides the one its parent holds; dropLayer
// gives back both. On failure m_layer stays null, which init treats as an error and the other
// methods check for.
void KvHomeScene::makeLayer() {
    m_layer = KvHomeLayer::create(0, false);
    if (!m_layer) {
        eng::logError("KvHomeScene", "home city: the map layer could not be built");
        return;
    }
    m_layer->m_homeDelegate = this;
    addChild(m_layer, 0);
    if (!m_menu) return;
    m_menu->m_cateDelegate = m_layer;
    m_layer->setBuildTip(m_menu->getBuildTip());
    m_layer->setCteQueue(m_menu->getCteQueue());
}

// Undoes makeLayer and may be called repeatedly. The member is cleared first, so anything that
// calls back during the removal sees no layer.
void KvHomeScene::dropLayer() {
    if (!m_layer) return;
    KvHomeLayer* layer = m_layer;
    m_layer = nullptr;
    if (m_menu) {
        // Cleared only if it still points to this layer, so the catalogue isn't handed a layer
        // that is gone.
        if (m_menu->m_cateDelegate == layer) m_menu->m_cateDelegate = nullptr;
        if (KvBuildTip* tip = m_menu->getBuildTip()) tip->hide();
    }
    // The removal gives up the parent's reference, and the release then gives up the one kept
    // since creation.
    layer->removeFromParent();
    layer->release();
}

void KvHomeScene::onEnter() {
    // Entered again before the hub released the scene: the city is read anew.
    if (!m_layer) makeLayer();
    // Runs after makeLayer, so a newly built layer is already a child when the base class enters
    // the scene.
    KvScene::onEnter();
}

void KvHomeScene::onEnterTransitionDidFinish() {
    KvScene::onEnterTransitionDidFinish();
    UserData* user = UserData::instance();
    Errand* errand = Errand::instance();
    // The task panel opens by itself only for a player with a user id, when a main task is
    // complete or one of the two other errand states holds, and not while isFirstOpen() is true.
    if (user->getUid() != 0 && (errand->isMainComplete() || errand->isGO() || errand->isGuide()) &&
        !errand->isFirstOpen())
        runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(kDelayedCall),
                                                      eng::CallFunc::create(this, &KvHomeScene::checkTask)));
    if (m_menu) m_menu->resetBottuon();
    runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(kDelayedCall),
                                                  eng::CallFunc::create(this, &KvHomeScene::showMarquee)));
    if (m_menu) KvChatRoom::getMenu()->show(m_menu);
}

void KvHomeScene::onExit() {
    if (m_layer) eng::logInfo("KvHomeScene", "home city: left");
    dropLayer();
    KvScene::onExit();
}

void KvHomeScene::onButtonClick(KvButton* button) {
    if (m_menu && button == m_menu->getManageButton() && m_layer) m_layer->openManage();
}

void KvHomeScene::onHomeShowMenu(bool show) {
    if (m_menu && m_menu->getMenuButton()) m_menu->getMenuButton()->setVisible(show);
}

// Codes 1 and 2 open market pages 1 and 0, in that crossed order, and ignore arg. Code 3 passes
// arg on as the catalogue tab.
void KvHomeScene::Goto(int code, int arg) {
    KvHomeScene* home = current();
    KvHomeMenuLayer* menu = home ? home->m_menu : nullptr;
    if (!menu) {
        eng::logWarning("KvHomeScene", "home city: Goto %d without the home city", code);
        return;
    }
    switch (code) {
    case 1:
        menu->createMarket(1);
        break;
    case 2:
        menu->createMarket(0);
        break;
    case 3:
        menu->goCreate(arg);
        break;
    default:
        eng::logWarning("KvHomeScene", "home city: no destination for Goto %d", code);
        break;
    }
}

// The sprite is made once and then reused, and each call shows it again, so a caller that wants it
// gone hides it. If the frame is missing the result is null and the next call tries again.
KvSprite* KvHomeScene::getRoadLight() {
    if (!m_roadLight) {
        m_roadLight = KvSprite::spriteWithFrameName("road_light.png");
        if (!m_roadLight) return nullptr;
        const eng::Size win = eng::Director::instance()->getWinSize();
        m_roadLight->setPosition(eng::Point(win.width / 2, win.height / 2));
        addChild(m_roadLight, kRoadLightZ);
    }
    m_roadLight->setVisible(true);
    return m_roadLight;
}

// Acts as a press of the back button, so leaving by code takes the same path as leaving by hand.
void KvHomeScene::exitHome() {
    if (m_menu && m_menu->getBackButton()) m_menu->onButtonClick(m_menu->getBackButton());
}

void KvHomeScene::showMarquee() {
    KvMarquee::instance()->show();
}

// Passes false where the task button's click passes true.
void KvHomeScene::checkTask() {
    Errand::instance()->openTaskPanel(false);
}

} // namespace Korvane
