// The framed panel: frame, body, head, title, close button, content and dim cover.
#include "ui/KvPanelV2.h"

#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

namespace {

KvStretchableImage* stretched(const char* frameName) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(frameName);
    return frame ? KvStretchableImage::stretchableImage(frame, false) : nullptr;
}

} // namespace

bool KvPanelV2::build(const eng::Size& size) {
    if (!KvDialogPanel::init()) return false;
    m_size = size;
    m_frame = eng::Node::create();
    m_frame->setContentSize(size);
    m_frame->ignoreAnchorPointForPosition(false);
    m_frame->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_frame->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_frame);
    return true;
}

void KvPanelV2::addCloseButton(const eng::Size& size) {
    KvDialogPanel::addCloseButton("com_dialog_close_up.png", "com_dialog_close_down.png",
                                  "com_dialog_close_disable.png", m_frame,
                                  eng::Point(size.width, size.height));
}

void KvPanelV2::addContent() {
    m_content = eng::Node::create();
    m_content->setContentSize(m_size);
    m_content->ignoreAnchorPointForPosition(false);
    m_content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_content->setPosition(m_frame->getContentSize().width / 2, m_frame->getContentSize().height / 2);
    m_frame->addChild(m_content);
}

bool KvPanelV2::init(const char* title, const eng::Size& size) {
    if (!build(size)) return false;
    if ((m_body = stretched("com_dialog_body.png"))) {
        m_body->setContentSize(eng::Size(size.width + 9, size.height + 9));
        m_body->ignoreAnchorPointForPosition(false);
        m_body->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_body->setPosition(size.width / 2, size.height / 2);
        m_frame->addChild(m_body);
    }
    if ((m_head = stretched("com_dialog_head.png"))) {
        m_head->ignoreAnchorPointForPosition(false);
        m_head->setAnchorPoint(eng::Point(0.5f, 1));
        m_head->setContentSize(eng::Size(size.width, m_head->getContentSize().height));
        m_head->setPosition(size.width / 2, size.height);
        m_frame->addChild(m_head);
    }
    if (title && *title) {
        m_title = KvShadowLabel::create(title, "Arial", 18);
        m_title->setColor(eng::Color3B(255, 255, 255));
        m_title->setPosition(size.width / 2, size.height - 13);
        m_frame->addChild(m_title, 1);
    }
    addCloseButton(size);
    addContent();
    return true;
}

bool KvPanelV2::init(const eng::Size& size, const char* bodyFrame, bool dimming) {
    const eng::Size stored(size.width + 9, size.height + 9);
    if (!build(stored)) return false;
    m_dimming = dimming;
    if ((m_body = stretched(bodyFrame ? bodyFrame : ""))) {
        m_body->setContentSize(stored);
        m_body->ignoreAnchorPointForPosition(false);
        m_body->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_body->setPosition(stored.width / 2, stored.height / 2);
        m_frame->addChild(m_body);
    }
    addCloseButton(stored);
    addContent();
    return true;
}

void KvPanelV2::afterShowCall() {
    m_shown = true;
    if (m_dimming && !m_dimCover) {
        const eng::Size win = eng::Director::instance()->getWinSize();
        m_dimCover = eng::LayerColor::create(eng::Color4B(0, 0, 0, 160), win.width, win.height);
        m_dimCover->ignoreAnchorPointForPosition(false);
        m_dimCover->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_dimCover->setPosition(m_content->getPosition());
        m_frame->addChild(m_dimCover, -1);
    }
    KvDialogPanel::afterShowCall();
}

void KvPanelV2::onButtonClick(KvButton* button) {
    KvDialogPanel::onButtonClick(button);
}

void KvPanelV2::setHeadShow(bool visible) {
    if (m_head) m_head->setVisible(visible);
    if (m_title) m_title->setVisible(visible);
}

} // namespace Korvane
