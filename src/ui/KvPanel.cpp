// The older framed window's two forms and its light dim cover.
#include "ui/KvPanel.h"

#include "ui/KvButton.h"
#include "ui/KvPanelFrame.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"

namespace Korvane {

namespace {

// Builds a framed window in one of two forms, a plain body or a system window with a head strip,
// and dims what lies behind it once it is shown. Both init forms go through build, which makes the
// frame, then hang their pieces on that frame and add the content node near the end. One of them
// must have succeeded before afterShowCall, which needs the frame and the content to place the dim
// cover. The stored size and head height let setHeadShow resize the body later.
constexpr int kDimOpacity = 80;

// The close button of the untitled forms, its top right corner at topRight of the frame.
const char* const kCloseUp = "ui_dialogclose_normal.png";
const char* const kCloseDown = "ui_dialogclose_touch.png";
const char* const kCloseLocked = "ui_dialogclose_lock.png";

} // namespace

bool KvPanel::build(const eng::Size& size) {
    // The base goes first, because addFrame centres the frame by the panel's own content size.
    if (!KvDialogPanel::init()) return false;
    m_size = size;
    m_frame = KvPanelFrame::addFrame(this, size);
    return true;
}

bool KvPanel::init(const eng::Size& size, const char* bodyFrame, bool dimming) {
    if (!build(size)) return false;
    m_dimming = dimming;
    if ((m_cover = KvUILayer::create())) {
        m_cover->setVisible(false);
        // The -1 puts the cover behind the body, which is added at the default order.
        m_frame->addChild(m_cover, -1);
    }
    if ((m_body = KvPanelFrame::stretched(bodyFrame))) {
        m_body->setContentSize(size);
        m_body->ignoreAnchorPointForPosition(false);
        m_body->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_body->setPosition(size.width / 2, size.height / 2);
        m_frame->addChild(m_body);
    }
    // The button sits slightly inside the corner: a panel of 400 by 300 puts it at (396.5, 298).
    addCloseButton(kCloseUp, kCloseDown, kCloseLocked, m_frame,
                   eng::Point(size.width - 3.5f, size.height - 2));
    m_content = KvPanelFrame::addContent(m_frame, m_size);
    return true;
}

bool KvPanel::init(const char* title, const eng::Size& size, const char* titlePicture) {
    if (!build(size)) return false;
    if ((m_head = KvPanelFrame::stretched("ui_dialog_sys_head.png"))) {
        // The picture's own height is read before the resize and kept, so the head stretches only
        // in width. Without a head picture the height stays 0 and the body below fills the whole
        // frame.
        m_headHeight = m_head->getContentSize().height;
        m_head->ignoreAnchorPointForPosition(false);
        m_head->setAnchorPoint(eng::Point(0.5f, 1));
        m_head->setContentSize(eng::Size(size.width, m_headHeight));
        m_head->setPosition(size.width / 2, size.height);
        m_frame->addChild(m_head);
    }
    if ((m_body = KvPanelFrame::stretched("ui_dialog_sys_body.png"))) {
        m_body->ignoreAnchorPointForPosition(false);
        m_body->setAnchorPoint(eng::Point(0.5f, 0));
        // A frame 300 high with a head of 40 leaves 260 for the body, which stands on the bottom
        // edge and meets the head.
        m_body->setContentSize(eng::Size(size.width, size.height - m_headHeight));
        m_body->setPosition(size.width / 2, 0);
        m_frame->addChild(m_body);
    }
    // A title takes precedence: the title picture is looked at only when the title is null or
    // empty.
    if (title && *title) {
        m_title = KvShadowLabel::create(title, "Arial", 18);
        if (m_title) {
            m_title->setColor(eng::Color3B(255, 255, 218));
            m_title->setAnchorPoint(eng::Point(0, 0.5f));
            m_title->setPosition(25, size.height - 18);
            m_frame->addChild(m_title, 1);
        }
        addCloseButton("ui_dialog_close_normal.png", "ui_dialog_close_touch.png", nullptr, m_frame,
                       eng::Point(size.width - 6.5f, size.height - 4));
    } else {
        if (titlePicture && *titlePicture) {
            m_titleNode = eng::Node::create();
            m_titleNode->ignoreAnchorPointForPosition(false);
            m_titleNode->setAnchorPoint(eng::Point(0.5f, 0.5f));
            for (const char* picture : {"base_title_bg.png", "base_title_pattern.png", titlePicture}) {
                KvSprite* sprite = KvSprite::spriteWithFrameName(picture);
                if (!sprite) continue;
                const eng::Size& own = sprite->getContentSize();
                // The node takes the whole size of the widest piece so far. Pieces 200, 120 and
                // 160 wide leave it 200 wide, and a picture that is not found is skipped.
                if (own.width > m_titleNode->getContentSize().width) m_titleNode->setContentSize(own);
                m_titleNode->addChild(sprite);
            }
            // Every piece of the title centred on the node, which sits on the frame's top edge.
            const eng::Size& node = m_titleNode->getContentSize();
            // This needs a second pass, since the node's final size is known only after the last
            // piece is added.
            for (eng::Node* child : m_titleNode->getChildren())
                child->setPosition(node.width / 2, node.height / 2);
            m_titleNode->setPosition(size.width / 2, size.height);
            m_frame->addChild(m_titleNode, 1);
        }
        addCloseButton(kCloseUp, kCloseDown, kCloseLocked, m_frame,
                       eng::Point(size.width - 3.5f, size.height));
    }
    m_content = KvPanelFrame::addContent(m_frame, m_size);
    return true;
}

void KvPanel::afterShowCall() {
    m_shown = true;
    // The cover is made on the first show and kept, so another call does not stack a second,
    // darker layer. The titled form never sets m_dimming and therefore keeps its default of true.
    if (m_dimming && !m_dimCover) m_dimCover = KvPanelFrame::addDimCover(m_frame, m_content, kDimOpacity);
    KvDialogPanel::afterShowCall();
}

void KvPanel::onButtonClick(KvButton* button) {
    KvDialogPanel::onButtonClick(button);
}

void KvPanel::setHeadShow(bool visible) {
    if (m_head) m_head->setVisible(visible);
    if (m_title) m_title->setVisible(visible);
    // The body is anchored at its bottom edge in the titled form, so it grows upwards into the
    // space of the hidden head, from 260 to 300 in a frame 300 high with a head of 40. The plain
    // form has a head height of 0, and its body keeps its size either way.
    if (m_body)
        m_body->setContentSize(
            eng::Size(m_size.width, visible ? m_size.height - m_headHeight : m_size.height));
}

} // namespace Korvane
