// The arena log's rows.
#include "union/SportsLogNode.h"

#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/SportsLogListDelegate.h"
#include "union/SportsLogitem.h"

namespace Korvane {

SportsLogNode* SportsLogNode::create() {
    auto* node = new SportsLogNode();
    node->init();
    node->autorelease();
    return node;
}

bool SportsLogNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    eng::Node* body = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(kWidth, kHeight));
    eng::Node* head = KvStretchableImage::boxOfFrame("com_dialog_head.png", eng::Size(kWidth, 24));
    for (eng::Node* part : {body, head}) {
        part->setAnchorPoint(eng::Point(0, 1));
        part->setPosition(0, 0);
        addChild(part);
    }
    m_rowLayer = eng::Node::create();
    addChild(m_rowLayer, 1);
    return true;
}

void SportsLogNode::show(const std::vector<SportsLogInfo>& records) {
    m_records = records;
    m_rowLayer->removeAllChildrenWithCleanup(true);
    m_rows.clear();
    m_buttons.clear();
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        SportsLogitem* row = SportsLogitem::create();
        row->setRes(m_records[i]);
        if (KvButton* replay = row->getReplayButton()) replay->m_delegate = this;
        row->setPosition(0, -20 - 38.0f * i);
        m_rowLayer->addChild(row);
        m_rows.push_back(row);
        m_buttons.push_back(row->getReplayButton());
    }
}

void SportsLogNode::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (button && m_buttons[i] == button && m_delegate) return m_delegate->onSportsLogListSel(m_rows[i]);
}

} // namespace Korvane
