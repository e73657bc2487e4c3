// The arena ladder's rows.
#include "union/SportsListNode.h"

#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/SportsItem.h"
#include "union/SportsListDelegate.h"

#include "engine/EaseSineIn.h"
#include "engine/MoveTo.h"

namespace Korvane {

SportsListNode* SportsListNode::create() {
    auto* node = new SportsListNode();
    node->init();
    node->autorelease();
    return node;
}

bool SportsListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(200, 276));
    for (const char* frame : {"com_box.png", "com_dialog_head.png"}) {
        eng::Node* part = KvStretchableImage::boxOfFrame(frame, eng::Size(200, frame[4] == 'b' ? 276 : 24));
        part->setAnchorPoint(eng::Point(0, 1));
        part->setPosition(0, 0);
        addChild(part);
    }
    m_rowLayer = eng::Node::create();
    addChild(m_rowLayer, 1);
    return true;
}

void SportsListNode::show(const std::vector<SportsListInfo>& records) {
    m_records = records;
    m_rowLayer->removeAllChildrenWithCleanup(true);
    m_rows.clear();
    m_buttons.clear();
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        SportsItem* row = SportsItem::create();
        row->setRes(m_records[i]);
        if (KvButton* attack = row->getAttackButton()) attack->m_delegate = this;
        row->setPosition(0, -300);
        row->runAction(eng::EaseSineIn::create(eng::MoveTo::create(0.5f, eng::Point(0, -38.0f * i))));
        m_rowLayer->addChild(row);
        m_rows.push_back(row);
        m_buttons.push_back(row->getAttackButton());
    }
}

void SportsListNode::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (button && m_buttons[i] == button && m_delegate) return m_delegate->onSportsListSel(m_rows[i]);
}

} // namespace Korvane
