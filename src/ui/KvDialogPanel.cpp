// The panel base: pop-in, close and the disabling cover.
#include "ui/KvDialogPanel.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvDialogPanelDelegate.h"

#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/Scene.h"

#include <cassert>

namespace Korvane {

// By now the derived part of the panel is already destroyed, so the watcher gets a pointer that is
// good for comparison alone. With no watcher installed the panel ends silently.
KvDialogPanel::~KvDialogPanel() {
    if (watcher().installed()) watcher().get()->onDialogPanelGone(this);
}

KvSeamSlot<KvDialogPanelWatcher>& KvDialogPanel::watcher() {
    // Never destroyed: panels may end during the program's exit.
    static auto* s_slot = new KvSeamSlot<KvDialogPanelWatcher>("KvDialogPanel watcher");
    return *s_slot;
}

bool KvDialogPanel::init() {
    return KvUILayer::init();
}

void KvDialogPanel::afterShowCall() {
    if (m_panelDelegate) m_panelDelegate->onDialogPanelOpen(this);
}

KvButton* KvDialogPanel::addCloseButton(const char* up, const char* down, const char* disabled,
                                        eng::Node* parent, const eng::Point& topRight) {
    assert(parent && "the close button needs the node it sits in");
    m_closeButton = KvButton::buttonWithImages(up, down, disabled, "com_click.wav");
    // A missing picture leaves m_closeButton null: no click then matches it, and setDisabled puts
    // its cover in the panel itself.
    if (!m_closeButton) return nullptr;
    const eng::Size& button = m_closeButton->getContentSize();
    m_closeButton->m_scaleOnPress = true;
    m_closeButton->m_delegate = this;
    m_closeButton->ignoreAnchorPointForPosition(false);
    m_closeButton->setAnchorPoint(eng::Point(0, 0));
    // The anchor is the lower left corner, so the size is taken off: topRight (300, 200) with a 40
    // x 30 button gives (260, 170).
    m_closeButton->setPosition(topRight.x - button.width, topRight.y - button.height);
    parent->addChild(m_closeButton, kPanelZOrder);
    return m_closeButton;
}

void KvDialogPanel::onButtonClick(KvButton* button) {
    // The null test matters: without it a null button would equal a missing close button and close
    // the panel.
    if (button && button == m_closeButton) onClose();
}

void KvDialogPanel::onClose() {
    // The delegate may drop its own reference while it is told.
    retain();
    if (m_panelDelegate) m_panelDelegate->onDialogPanelClose(this);
    // This drops the parent's reference, so the release below may destroy the panel; nothing may
    // touch a member after it.
    removeFromParentAndCleanup(true);
    release();
}

void KvDialogPanel::show() {
    KvAnimationPlayer::sharedAnimationPlayer()->dialogShow(
        this, eng::CallFunc::create([this] { afterShowCall(); }));
}

void KvDialogPanel::showInParent(eng::Node* parent, bool animated) {
    if (!parent) return;
    parent->addChild(this, kPanelZOrder);
    KvNodeHelper::setPostionToCenter(this, parent);
    if (animated) show();
}

void KvDialogPanel::showInScene(bool animated) {
    // With no running scene the parent is null and showInParent returns without adding the panel.
    showInParent(eng::Director::instance()->getRunningScene(), animated);
}

void KvDialogPanel::setDisabled(bool disabled) {
    if (!disabled) {
        // The cover is only hidden, so the next disabling reuses it.
        if (m_cover) m_cover->setVisible(false);
        return;
    }
    // The cover shares the close button's parent, so that the button re-ordered above it stays
    // reachable; placed back to the panel's corner, it still covers the whole window.
    eng::Node* holder = m_closeButton && m_closeButton->getParent() ? m_closeButton->getParent() : this;
    if (!m_cover) {
        m_cover = KvUILayer::create();
        holder->addChild(m_cover, kPanelZOrder);
        // Negating the holder's place in the panel undoes its offset: a holder at (50, 30) gives
        // the cover (-50, -30).
        if (holder != this) m_cover->setPosition(-KvNodeHelper::getPositionInSomeParent(holder, this, false));
    } else {
        m_cover->setVisible(true);
        // Cover and button share one z-order, so the order of these calls decides: the cover rises
        // over widgets added since, then the button over the cover.
        if (eng::Node* parent = m_cover->getParent()) parent->reorderChild(m_cover, kPanelZOrder);
    }
    if (m_closeButton && m_closeButton->getParent())
        m_closeButton->getParent()->reorderChild(m_closeButton, kPanelZOrder);
}

} // namespace Korvane
