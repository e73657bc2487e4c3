/*
 * Plays story lines one at a time over a dimmed screen, moved on by repeated ShowTell calls. A
 * shown line sets m_wait, which holds it until a touch clears it. The next ShowTell then drops
 * that line and shows the one after, or tells the delegate that the story is over.
 */
#include "battle/KvTellPanel.h"

#include "battle/KvLarkLayer.h"
#include "battle/KvTellDelegate.h"

#include "engine/FinishCreate.h"
#include "engine/LayerColor.h"

namespace Korvane {

KvTellPanel* KvTellPanel::create(const std::vector<KvTellRes>& lines) {
    KvTellPanel* panel = new KvTellPanel();
    // A copy, so marking and erasing lines leaves the caller's list alone.
    panel->m_lines = lines;
    return eng::finishCreate(panel, panel->init());
}

bool KvTellPanel::init() {
    if (!KvUILayer::init()) return false;
    const eng::Size size = getContentSize();
    // The dimmer arrives first, so it stays behind the speech box.
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 150), size.width, size.height);
    addChild(dim);
    m_lark = KvLarkLayer::create();
    m_lark->setAnchorPoint(eng::Point(0.5f, 0));
    m_lark->ignoreAnchorPointForPosition(false);
    m_lark->setPosition(size.width / 2, 0);
    addChild(m_lark);
    setTouchDelegate(this);
    setIsTouchEnable(true);
    setVisible(false);
    return true;
}

void KvTellPanel::ShowTell(float dt) {
    (void)dt;
    if (m_lines.empty()) return;
    if (!isVisible()) setVisible(true);
    if (m_wait > 0) return;
    KvTellRes& first = m_lines.front();
    // Taken for the opening line alone, as later ones are marked when shown below. With lines A
    // and B, the calls show A, then after a touch B, then after another touch report the end.
    if (!first.reserved) {
        m_wait = 1;
        m_lark->setSpeech(first);
        first.reserved = 1;
        return;
    }
    m_lines.erase(m_lines.begin());
    if (m_lines.empty()) {
        // Nothing here uses the panel after this call, as the delegate may remove it.
        if (m_delegate) m_delegate->onCloseTell();
        return;
    }
    // The next line shows at once, so a touch never leaves an empty box for a frame.
    m_wait = 1;
    m_lark->setSpeech(m_lines.front());
    m_lines.front().reserved = 1;
}

void KvTellPanel::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)node, (void)event;
    m_wait = 0;
}

} // namespace Korvane
