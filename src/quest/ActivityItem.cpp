// The event row.
#include "quest/ActivityItem.h"

#include "model/ActivityInfo.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

// Builds one row of the event list and fills it from an event record. init makes the fixed parts
// once, setRes swaps the record with its name and icon, and setSel takes over a selection frame
// that is handed from row to row.
ActivityItem* ActivityItem::create() {
    auto* item = new ActivityItem();
    return eng::finishCreate(item, item->init());
}

ActivityItem::~ActivityItem() {
    if (m_event) m_event->release();
}

bool ActivityItem::init() {
    if (!eng::Node::init()) return false;
    eng::Node* face = box("com_box.png", eng::Size(138, 48), eng::Point(0.5f, 0.5f));
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(0, 0);
    addChild(m_button);
    setContentSize(eng::Size(138, 48));
    m_iconFrame = frameSprite("com_op_talent.png");
    m_iconFrame->setPosition(26, -24);
    addChild(m_iconFrame, 1);
    m_name = eng::LabelTTF::create("", "Arial", 10, eng::Size(80, 0), eng::TextHAlignment::Center);
    m_name->setColor(kGold);
    m_name->setAnchorPoint(eng::Point(0, 0.5f));
    // The name starts 4 past the right edge of the icon frame, so a frame 40 wide would put it at
    // 26 + 20 + 4 = 50.
    m_name->setPosition(26 + m_iconFrame->getContentSize().width / 2 + 4, -24);
    addChild(m_name, 1);
    return true;
}

void ActivityItem::setRes(ActivityInfo* event) {
    if (event == m_event) return;
    // The new record is retained before the old one is released, so it survives even if the old
    // one held its last reference.
    if (event) event->retain();
    if (m_event) m_event->release();
    m_event = event;
    if (m_icon) {
        m_icon->removeFromParent();
        m_icon = nullptr;
    }
    if (!event) return;
    m_name->setString(event->name);
    if ((m_icon = KvSprite::spriteWithFrameName(event->pic.c_str()))) {
        const eng::Size frame = m_iconFrame->getContentSize();
        m_icon->setPosition(frame.width / 2, frame.height / 2);
        m_iconFrame->addChild(m_icon);
    }
}

void ActivityItem::setSel(eng::Node* frame) {
    if (!frame) return;
    // Leaving the old parent drops that parent's reference, so this extra one keeps the frame
    // alive until addChild takes its own.
    frame->retain();
    frame->removeFromParent();
    addChild(frame, 2);
    frame->release();
    frame->setVisible(true);
}

} // namespace Korvane
