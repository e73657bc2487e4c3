/*
 * Builds a tip box from a stretched background and a close button, and runs its appearing and
 * hiding. Showing passes the tip to the shared panel and fades it in. The close button does not
 * hide the tip itself but asks the panel, which calls back into hide and then detaches the tip, so
 * the tip delegate hears of it on that path too.
 */
#include "ui/KvTip.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"
#include "ui/KvFadeIn.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvTipPanel.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {
constexpr float kFadeInTime = 0.2f;
constexpr int kCloseButtonZ = 10000;
} // namespace

KvTip* KvTip::create(const eng::Size& size, const char* frameName) {
    KvTip* tip = new KvTip();
    return eng::finishCreate(tip, tip->init(size, frameName));
}

bool KvTip::init(const eng::Size& size, const char* frameName) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    eng::SpriteFrame* frame =
        frameName ? eng::SpriteFrameCache::instance()->spriteFrameByName(frameName) : nullptr;
    m_background = frame ? KvStretchableImage::stretchableImage(frame, false) : nullptr;
    if (m_background) {
        m_background->setContentSize(size);
        m_background->setAnchorPoint(eng::Point(0, 0));
        m_background->setPosition(eng::Point(0, 0));
        addChild(m_background);
    } else {
        // Not a failure: the tip goes on without a background, and getBackground then returns
        // null.
        eng::logWarning("KvTip", "tip: no frame %s for the background", frameName ? frameName : "(null)");
    }
    m_closeButton = KvButton::buttonWithImages("com_dialog_close_up.png", "com_dialog_close_down.png",
                                               "com_dialog_close_disable.png", "com_click.wav");
    if (m_closeButton) {
        m_closeButton->m_scaleOnPress = true;
        // Anchored by its own top right corner, so the button lies flush inside the same corner of
        // the box.
        m_closeButton->setAnchorPoint(eng::Point(1, 1));
        m_closeButton->setPosition(eng::Point(size.width, size.height));
        m_closeButton->m_delegate = this;
        addChild(m_closeButton, kCloseButtonZ);
    }
    return true;
}

void KvTip::show(const eng::Point& point) {
    setPosition(point);
    KvTipPanel::tipShowInScene(this);
    setVisible(true);
    // Starts from fully transparent and drops any fade still running, so a tip that is shown again
    // does not flash or run two fades at once.
    KvNodeHelper::nodeSetOpacity(this, 0);
    stopAllActions();
    runAction(KvFadeIn::create(kFadeInTime));
}

bool KvTip::hide() {
    // A tip already hidden reports nothing, so the delegate is told once per showing even if hide
    // is called again.
    if (!isVisible()) return false;
    stopAllActions();
    setVisible(false);
    if (m_tipDelegate) m_tipDelegate->onTipHide(this);
    return true;
}

void KvTip::onButtonClick(KvButton* button) {
    if (button == m_closeButton) KvTipPanel::tipHideInScene();
}

} // namespace Korvane
