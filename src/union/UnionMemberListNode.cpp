// The member list.
#include "union/UnionMemberListNode.h"

#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionMemberItem.h"
#include "union/UnionMemberListDelegate.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Turns a page of members into pressable rows and marks the pressed one with a single shared
// frame. show() replaces all rows; a press moves the frame into the row's item and then tells the
// listener. m_rows and m_items are filled in pairs, so one index serves both. The node keeps its
// own reference to the frame, because the frame changes parents while rows come and go.
UnionMemberListNode* UnionMemberListNode::create(float rowWidth) {
    auto* node = new UnionMemberListNode();
    return eng::finishCreate(node, node->init(rowWidth));
}

UnionMemberListNode::~UnionMemberListNode() {
    if (m_selFrame) m_selFrame->release();
}

bool UnionMemberListNode::init(float rowWidth) {
    if (!eng::Node::init()) return false;
    m_rowWidth = rowWidth;
    setContentSize(eng::Size(rowWidth, 0));
    m_selFrame = KvStretchableImage::boxOfFrame("com_grid_sel_lit.png", eng::Size(rowWidth - 2, 26));
    m_selFrame->retain();
    m_selFrame->setAnchorPoint(eng::Point(0, 0));
    m_selFrame->setPosition(eng::Point(1, 1));
    m_selFrame->setVisible(false);
    addChild(m_selFrame);
    return true;
}

void UnionMemberListNode::show(const std::vector<UnionMember>& members) {
    // The frame may sit inside the selected row. It has to come back here before the rows are
    // removed with cleanup, or it would be cleaned up along with its row.
    if (m_selFrame->getParent() != this) {
        m_selFrame->removeFromParentAndCleanup(false);
        addChild(m_selFrame);
    }
    m_selFrame->setVisible(false);
    // Points at one of the rows about to be removed, so it is cleared with them.
    m_selected = nullptr;
    for (KvButton* row : m_rows)
        row->removeFromParentAndCleanup(true);
    m_rows.clear();
    m_items.clear();
    m_members = members;
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        UnionMemberItem* item = UnionMemberItem::create(m_rowWidth + 2);
        if (!item) continue;
        item->setRes(m_members[i]);
        KvButton* row = KvButton::buttonWithNode(item, "com_click.wav");
        if (!row) continue;
        row->setAnchorPoint(eng::Point(0, 1));
        // Rows hang downwards from the node's origin: the third, i = 2, has its top at -66. A row
        // that could not be made leaves its place empty.
        row->setPosition(eng::Point(0, -kRowStep * static_cast<float>(i)));
        row->m_delegate = this;
        addChild(row);
        m_rows.push_back(row);
        m_items.push_back(item);
    }
}

void UnionMemberListNode::onButtonClick(KvButton* button) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i] != button) continue;
        // Pressing the selected row again leaves the frame alone but still tells the listener, so
        // the window can bring its menu back.
        if (m_selected != button) {
            m_selected = button;
            m_items[i]->setSel(m_selFrame);
        }
        if (m_delegate) m_delegate->onUnionMemberListSel(m_items[i], button->getPosition());
        return;
    }
}

} // namespace Korvane
