// The home menu: the drawers' buttons open the catalogue, the market and the quest windows.
#include "home/KvHomeMenuLayer.h"

#include "home/KvBuildCteQueue.h"
#include "home/KvBuildTip.h"
#include "home/KvCatePanel.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeScene.h"
#include "home/KvHomeSeams.h"
#include "model/Errand.h"
#include "ui/KvButton.h"
#include "ui/KvMenuButton.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

constexpr int kFrontZ = 10000;

// One picture serves all three states, so the button looks the same whether normal, pressed or
// disabled.
KvButton* drawerButton(const char* picture) {
    return KvButton::buttonWithImages(picture, picture, picture, "com_click.wav");
}

} // namespace

KvHomeMenuLayer* KvHomeMenuLayer::create() {
    auto* menu = new KvHomeMenuLayer();
    return eng::finishCreate(menu, menu->init());
}

// The base init comes first because m_menuButton is used below without a null check. Any missing
// button, tip or queue makes init fail, so after a successful init their getters return non-null
// pointers.
bool KvHomeMenuLayer::init() {
    if (!KvMenuLayer::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    m_build = drawerButton("home_b1_0.png");
    m_manage = drawerButton("home_b2_0.png");
    m_market = drawerButton("home_b2_1.png");
    if (!m_build || !m_manage || !m_market) return false;
    // The home scene later makes itself the delegate of m_manage, so this setting lasts for that
    // button only until then.
    for (KvButton* b : {m_build, m_manage, m_market})
        b->m_delegate = this;
    m_menuButton->addBottomItem(m_build);
    m_menuButton->addRightItem(m_manage);
    m_menuButton->addRightItem(m_market);
    // The drawers are arranged only after their items have been added, and then closed before
    // being expanded.
    m_menuButton->arrayBottomItem();
    m_menuButton->arrayRightItem();
    m_menuButton->closeJust();
    m_menuButton->expand();
    m_task =
        KvButton::buttonWithImages("mycity_task.png", "mycity_task.png", "mycity_task.png", "com_click.wav");
    m_officer = KvButton::buttonWithImages("mycity_level.png", "mycity_level.png", "mycity_level.png",
                                           "com_click.wav");
    if (!m_task || !m_officer) return false;
    m_task->setAnchorPoint(eng::Point(0, 1));
    m_task->setPosition(eng::Point(3, win.height - 3));
    m_task->m_delegate = this;
    addChild(m_task);
    m_officer->setAnchorPoint(eng::Point(0, 1));
    // Placed from the task button's height, so the officer button sits 7 points below it: 3 points
    // of top margin plus 7 of gap make the 10.
    m_officer->setPosition(eng::Point(3, win.height - m_task->getContentSize().height - 10));
    m_officer->m_delegate = this;
    addChild(m_officer);
    // Both come from shared instances rather than being built here. The scene passes them on to
    // each new map layer through the getters.
    m_tip = KvBuildTip::instance();
    m_queue = KvBuildCteQueue::instance();
    if (!m_tip || !m_queue) return false;
    addChild(m_tip, kFrontZ);
    addChild(m_queue, kFrontZ);
    Errand* errand = Errand::instance();
    // The two buttons are hidden rather than removed, so their pointers stay valid for the getters
    // and for onButtonClick.
    if (!errand->isHaveMainTask()) {
        m_task->setVisible(false);
        m_officer->setVisible(false);
    }
    errand->checkGuideButton(144001, m_manage);
    errand->registerGuideData(205013, 0, m_market);
    errand->registerGuideData(101001, 0, m_build);
    if (m_backButton) errand->registerGuideData(205053, 0, m_backButton);
    resetBottuon();
    return true;
}

void KvHomeMenuLayer::resetBottuon() {
    if (!m_menuButton) return;
    m_menuButton->arrayRightItemVisible();
    m_menuButton->arrayBottomItemVisible();
}

// Every non-null button also goes on to the base class after its own branch, which is how the back
// button sent by KvHomeScene::exitHome is handled. There is no branch for m_manage, because the
// scene is its delegate.
void KvHomeMenuLayer::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_build) {
        goCreate(0);
    } else if (button == m_task) {
        Errand::instance()->openTaskPanel(true);
        // The layer is null between an exit and the next entry, so both steps are checked before
        // the pending build tip is cancelled.
        if (KvHomeScene* scene = KvHomeScene::current())
            if (KvHomeLayer* layer = scene->getHomeLayer()) layer->cancelCreateTip();
    } else if (button == m_officer) {
        KvHomeSeams::windows().call(KvHomeSeams::kOfficer, this, 0);
    } else if (button == m_market) {
        createMarket(0);
    }
    KvMenuLayer::onButtonClick(button);
}

void KvHomeMenuLayer::goCreate(int tab) {
    // m_cateDelegate is read at this moment. The scene sets it for each new map layer and clears
    // it when that layer is dropped.
    if (KvCatePanel* panel = KvCatePanel::create(tab, m_cateDelegate)) panel->showInParent(this, true);
}

void KvHomeMenuLayer::createMarket(int page) {
    KvHomeSeams::windows().call(KvHomeSeams::kMarket, this, page);
}

} // namespace Korvane
