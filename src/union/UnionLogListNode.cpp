// The union log's list.
#include "union/UnionLogListNode.h"

#include "ui/KvAnimationPlayer.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Feeds stored log lines to the row list it derives from and adds a floating arrow. The caller
// first hands over the lines with setInfo and then calls show(), as setInfo alone changes no row.
// The rows are made through a callback that reads the stored lines by index.
UnionLogListNode* UnionLogListNode::create(const eng::Size& size) {
    auto* node = new UnionLogListNode();
    return eng::finishCreate(node, node->init(size));
}

bool UnionLogListNode::init(const eng::Size& size) {
    if (!initList(size)) return false;
    m_arrow = UnionUi::sprite("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(eng::Point(size.width / 2, 0));
    m_arrow->setVisible(false);
    addChild(m_arrow, 2);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    return true;
}

void UnionLogListNode::show() {
    const float width = getContentSize().width;
    // The callback reads m_lines whenever it is called, so after the lines are replaced show()
    // must follow to give the list the new count.
    showRows(static_cast<int>(m_lines.size()), UnionLogItem::kHeight, [this, width](int i) {
        return UnionLogItem::create(m_lines[static_cast<std::size_t>(i)], width);
    });
}

void UnionLogListNode::onScrollY(float offset) {
    ScrollRowList::onScrollY(offset);
    if (m_arrow) m_arrow->setVisible(offset != 0);
}

} // namespace Korvane
