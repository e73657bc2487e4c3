#include "ui/KvTipPanel.h"

#include "frame/KvTouchEvent.h"
#include "ui/KvTip.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace Korvane {

namespace {
constexpr int kTipPanelZ = 10000;
KvTipPanel* s_panel = nullptr;
} // namespace

KvTipPanel* KvTipPanel::sharedPanel() {
    return s_panel;
}

void KvTipPanel::tipShowInScene(KvTip* tip) {
    if (!s_panel) {
        s_panel = new KvTipPanel();
        s_panel->init();
        s_panel->setIsTouchEnable(true);
        s_panel->setTouchDelegate(s_panel);
    }
    s_panel->showInScene(tip);
}

void KvTipPanel::tipHideInScene() {
    if (s_panel) s_panel->hideInScene();
}

void KvTipPanel::showInScene(KvTip* tip) {
    if (!m_tip && tip) {
        m_tip = tip;
        addChild(tip);
    }
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    // A scene change leaves the panel under the old scene; it follows to the one now running.
    if (scene && getParent() != scene) {
        if (getParent()) removeFromParentAndCleanup(false);
        scene->addChild(this, kTipPanelZ);
    }
}

void KvTipPanel::hideInScene() {
    detachTip();
    if (getParent()) removeFromParentAndCleanup(false);
}

void KvTipPanel::detachTip() {
    if (!m_tip) return;
    KvTip* tip = m_tip;
    m_tip = nullptr;
    tip->hide();
    tip->removeFromParentAndCleanup(false);
}

void KvTipPanel::onExit() {
    // The old screen's tip must neither block the next tip nor come back over another scene.
    detachTip();
    KvUILayer::onExit();
}

void KvTipPanel::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!m_tip || !event) return;
    eng::Point origin = m_tip->convertToWorldSpace(eng::Point(0, 0));
    eng::Rect box(origin.x, origin.y, m_tip->getContentSize().width, m_tip->getContentSize().height);
    if (!box.containsPoint(event->getLocation())) hideInScene();
}

} // namespace Korvane
