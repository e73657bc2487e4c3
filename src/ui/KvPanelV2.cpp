// The framed panel: frame, body, head, title, close button, content and dim cover.
#include "ui/KvPanelV2.h"

#include "ui/KvButton.h"
#include "ui/KvPanelFrame.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"

namespace Korvane {

namespace {
// Builds a framed window with a body, a close button and a content node, plus a head strip and
// title in one of its two forms, and dims the background when shown. Both init forms start with
// build and place their pieces in the coordinates of the frame it makes. One init must succeed
// before afterShowCall, which uses the frame and the content.
constexpr int kDimOpacity = 160;
} // namespace

bool KvPanelV2::build(const eng::Size& size) {
    // The base must be ready first, since the frame is centred by the panel's content size.
    if (!KvDialogPanel::init()) return false;
    m_size = size;
    m_frame = KvPanelFrame::addFrame(this, size);
    return true;
}

void KvPanelV2::addCloseButton(const eng::Size& size) {
    // The class name is needed because this method hides the base's method of the same name. The
    // button is placed at the corner itself, with no inset.
    KvDialogPanel::addCloseButton("com_dialog_close_up.png", "com_dialog_close_down.png",
                                  "com_dialog_close_disable.png", m_frame,
                                  eng::Point(size.width, size.height));
}

bool KvPanelV2::init(const char* title, const eng::Size& size) {
    if (!build(size)) return false;
    if ((m_body = KvPanelFrame::stretched("com_dialog_body.png"))) {
        // Only the body is 9 larger here; frame and content keep the given size. Being centred,
        // the body reaches 4.5 past the frame on each side, 409 by 309 for a panel of 400 by 300.
        m_body->setContentSize(eng::Size(size.width + 9, size.height + 9));
        m_body->ignoreAnchorPointForPosition(false);
        m_body->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_body->setPosition(size.width / 2, size.height / 2);
        m_frame->addChild(m_body);
    }
    if ((m_head = KvPanelFrame::stretched("com_dialog_head.png"))) {
        m_head->ignoreAnchorPointForPosition(false);
        m_head->setAnchorPoint(eng::Point(0.5f, 1));
        // Only the width is stretched; the picture keeps its own height.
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
    m_content = KvPanelFrame::addContent(m_frame, m_size);
    return true;
}

bool KvPanelV2::init(const eng::Size& size, const char* bodyFrame, bool dimming) {
    // In this form the larger size goes to everything: 400 by 300 gives a frame, body and content
    // of 409 by 309, with the close button at (409, 309).
    const eng::Size stored(size.width + 9, size.height + 9);
    if (!build(stored)) return false;
    m_dimming = dimming;
    if ((m_body = KvPanelFrame::stretched(bodyFrame ? bodyFrame : ""))) {
        m_body->setContentSize(stored);
        m_body->ignoreAnchorPointForPosition(false);
        m_body->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_body->setPosition(stored.width / 2, stored.height / 2);
        m_frame->addChild(m_body);
    }
    addCloseButton(stored);
    m_content = KvPanelFrame::addContent(m_frame, m_size);
    return true;
}

void KvPanelV2::afterShowCall() {
    m_shown = true;
    // Made on the first show only, so a repeated call does not darken the background further.
    if (m_dimming && !m_dimCover) m_dimCover = KvPanelFrame::addDimCover(m_frame, m_content, kDimOpacity);
    KvDialogPanel::afterShowCall();
}

void KvPanelV2::onButtonClick(KvButton* button) {
    KvDialogPanel::onButtonClick(button);
}

void KvPanelV2::setHeadShow(bool visible) {
    // The body needs no resizing, as it already spans the full height behind the head. In the form
    // without head and title this does nothing.
    if (m_head) m_head->setVisible(visible);
    if (m_title) m_title->setVisible(visible);
}

} // namespace Korvane
