#include "ui/KvPanel.h"

#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/LayerColor.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

bool KvPanel::init(const eng::Size& size, const char* bodyFrame, bool dimming) {
    if (!KvDialogPanel::init()) return false;
    m_size = size;
    const eng::Size window = getContentSize();
    if (dimming) {
        m_dimCover = eng::LayerColor::create(eng::Color4B(0, 0, 0, 160), window.width, window.height);
        addChild(m_dimCover);
    }
    m_content = eng::Node::create();
    m_content->setContentSize(size);
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_content->setPosition(window.width / 2, window.height / 2);
    addChild(m_content);
    eng::SpriteFrame* frame =
        bodyFrame ? eng::SpriteFrameCache::instance()->spriteFrameByName(bodyFrame) : nullptr;
    if (frame && (m_body = KvStretchableImage::stretchableImage(frame, false))) {
        m_body->setContentSize(size);
        m_body->ignoreAnchorPointForPosition(false);
        m_body->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_body->setPosition(size.width / 2, size.height / 2);
        m_content->addChild(m_body);
    }
    addCloseButton("com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png",
                   m_content, eng::Point(size.width, size.height));
    return true;
}

void KvPanel::onButtonClick(KvButton* button) {
    KvDialogPanel::onButtonClick(button);
}

} // namespace Korvane
