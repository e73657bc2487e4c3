// The event list.
#include "quest/ActivityListNode.h"

#include "model/ActivityInfo.h"
#include "quest/ActivityItem.h"
#include "quest/ActivityListDelegate.h"
#include "quest/RewardParts.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include "engine/FinishCreate.h"

#include <algorithm>

namespace Korvane {

using namespace RewardParts;

namespace {

// Shows the events as a scrolling column of rows with at most one row chosen. setRes only stores
// the records; show builds the rows from them and clears the choice, so it must follow each
// setRes. A tap and setSelectedIndex both end in choose, which moves the shared selection frame
// and tells the listener.
constexpr float kWidth = 160;
constexpr float kHeight = 234;
constexpr float kRowStep = 54;

} // namespace

ActivityListNode* ActivityListNode::create() {
    auto* node = new ActivityListNode();
    return eng::finishCreate(node, node->init());
}

ActivityListNode::~ActivityListNode() {
    for (ActivityInfo* event : m_events)
        event->release();
    if (m_selectionFrame) m_selectionFrame->release();
}

bool ActivityListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    m_clip = KvClipLayer::create();
    m_clip->setContentSize(getContentSize());
    m_clip->setPosition(0, 0);
    addChild(m_clip);
    m_arrow = frameSprite("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(80, 0);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    m_arrow->setVisible(false);
    addChild(m_arrow, 2);
    m_selectionFrame = box("com_grid_sel_lit.png", eng::Size(136, 46), eng::Point(0, 1));
    // The frame moves between this node and rows that show destroys, so the list keeps its own
    // reference.
    m_selectionFrame->retain();
    // A frame of 136 x 46 at (1, -1) leaves an even border of 1 inside the row's 138 x 48 box.
    m_selectionFrame->setPosition(1, -1);
    m_selectionFrame->setVisible(false);
    return true;
}

void ActivityListNode::setRes(const std::vector<ActivityInfo*>& events) {
    // Retaining the new records first keeps those that are in both lists alive.
    for (ActivityInfo* event : events)
        event->retain();
    for (ActivityInfo* event : m_events)
        event->release();
    m_events = events;
}

void ActivityListNode::show() {
    // The frame is taken out of its row before the old scroll view goes, and the choice is reset
    // because it points to one of the old rows.
    m_selectionFrame->removeFromParent();
    addChild(m_selectionFrame, 1);
    m_selectionFrame->setVisible(false);
    m_selected = nullptr;
    m_selectedIndex = -1;
    if (m_scroll) m_scroll->removeFromParent();
    m_items.clear();
    m_scroll = new KvScrollLayer();
    m_scroll->autorelease();
    m_scroll->initWithFrameSize(getContentSize());
    m_scroll->getInnerLayer()->setIsTouchEnable(false);
    m_scroll->m_delegate = this;
    m_clip->addChild(m_scroll);
    // Three rows give a height of 162, so top is 234 and the rows hang at 234, 180 and 126; six
    // rows give 324 and start there.
    const float height = kRowStep * static_cast<float>(m_events.size());
    m_scroll->setContentSize(eng::Size(kWidth, height));
    // A short list still starts at the top of the view.
    const float top = std::max(height, kHeight);
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        ActivityItem* item = ActivityItem::create();
        if (!item) continue;
        item->setRes(m_events[i]);
        // Rows hang from their top-left corner, 54 apart from the top of the content.
        item->setPosition(0, top - kRowStep * static_cast<float>(i));
        item->getButton()->m_delegate = this;
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
}

void ActivityListNode::setSelectedIndex(int index) {
    choose(index);
}

void ActivityListNode::choose(int index) {
    // The row already chosen is ignored, so the listener hears of changes only. In an empty list
    // each index is out of range and the choice stays at -1.
    if (index < 0 || index >= static_cast<int>(m_items.size()) || index == m_selectedIndex) return;
    m_selectedIndex = index;
    m_selected = m_items[static_cast<std::size_t>(index)];
    m_selected->setSel(m_selectionFrame);
    // The listener comes last, so it already finds the new row through getSelectedItem.
    if (m_listener) m_listener->onActivityListSel(m_selected);
}

void ActivityListNode::onScrollY(float offset) {
    m_arrow->setVisible(offset != 0);
}

void ActivityListNode::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->getButton() == button) return choose(static_cast<int>(i));
}

} // namespace Korvane
