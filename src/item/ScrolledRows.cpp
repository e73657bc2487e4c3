// The scrolled rows of the bag's and the depot's lists.
#include "item/ScrolledRows.h"

#include "item/ItemParts.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Node.h"

namespace Korvane {

// Gives back the reference taken in init; the frame is null if init did not get that far.
ScrolledRows::~ScrolledRows() {
    if (m_frame) m_frame->release();
}

// Must succeed before the other methods are called, since they use the clip, arrow and frame
// unchecked.
bool ScrolledRows::init(eng::Node* owner, const char* frameName, const eng::Point& frameAnchor) {
    const eng::Size size = owner->getContentSize();
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(size);
    owner->addChild(m_clip);
    m_arrow = ItemParts::frameOrEmpty("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(size.width / 2, 0);
    m_arrow->setVisible(false);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    owner->addChild(m_arrow, 2);
    m_frame = ItemParts::frameOrEmpty(frameName);
    // The frame has no parent yet, so this reference keeps it alive until freshScroll adds it to
    // the owner.
    m_frame->retain();
    m_frame->setAnchorPoint(frameAnchor);
    m_frame->setVisible(false);
    return true;
}

KvScrollLayer* ScrolledRows::freshScroll(eng::Node* owner, KvScrollYDelegate* listener, const eng::Point& at,
                                         float contentHeight) {
    // The frame may sit in a row of the old scroll view, so it is moved out before that view is
    // removed with its rows.
    m_frame->removeFromParent();
    owner->addChild(m_frame, 1);
    m_frame->setVisible(false);
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = new KvScrollLayer();
    m_scroll->autorelease();
    // On failure the pool frees the new view; the old one is already gone, so m_scroll must become
    // null.
    if (!m_scroll->initWithFrameSize(owner->getContentSize())) {
        m_scroll = nullptr;
        return nullptr;
    }
    m_scroll->getInnerLayer()->setIsTouchEnable(false);
    m_scroll->m_delegate = listener;
    m_scroll->setPosition(at);
    m_clip->addChild(m_scroll);
    m_scroll->setContentSize(eng::Size(owner->getContentSize().width, contentHeight));
    return m_scroll;
}

// A node has one parent at a time, so the frame leaves its old row before it enters the new one.
void ScrolledRows::frameInto(eng::Node* row) {
    m_frame->retain();
    m_frame->removeFromParent();
    row->addChild(m_frame, 5);
    m_frame->release();
    m_frame->setVisible(true);
}

void ScrolledRows::showArrow(float offset) {
    m_arrow->setVisible(offset != 0);
}

} // namespace Korvane
