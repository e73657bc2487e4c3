// The glowing button; see KvLightButton.h.
#include "ui/KvLightButton.h"

#include "engine/FinishCreate.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"

namespace Korvane {

// Wraps an existing button in a node of the same size and puts an animated glow behind it. init
// adopts the button as a child and centres the glow on it; setShow then drives visibility and
// animation together. The glow is optional: without it the button still works.
KvLightButton* KvLightButton::create(KvButton* button) {
    KvLightButton* light = new KvLightButton();
    return eng::finishCreate(light, light->init(button));
}

bool KvLightButton::init(KvButton* button) {
    if (!button || !eng::Node::init()) return false;
    m_button = button;
    addChild(button, 1);
    const eng::Size size = button->getContentSize();
    setContentSize(size);
    button->setPosition(eng::Point(size.width / 2, size.height / 2));
    m_glow = KvCartoon::create("ui_small_hilight", "ui_small_hilight", nullptr, 0.125f);
    if (m_glow) {
        m_glow->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_glow->setPosition(button->getPosition());
        m_glow->setScale(0.5f);
        addChild(m_glow, 0);
    }
    return true;
}

void KvLightButton::setShow(bool visible, bool glowing) {
    if (m_glow) {
        // Stopped first in every case, so a glow that is not wanted, or whose parent is hidden,
        // does not go on playing.
        m_glow->play(false);
        m_glow->setVisible(glowing);
        if (visible && glowing) m_glow->play(true);
    }
    setVisible(visible);
}

} // namespace Korvane
