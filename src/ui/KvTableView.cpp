// The recycling list; see KvTableView.h.
#include "ui/KvTableView.h"

#include "ui/KvScrollLayer.h"
#include "ui/KvTable.h"
#include "ui/KvTableViewDelegate.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Array.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Korvane {

KvTableView* KvTableView::create(const eng::Size& size) {
    auto* view = new KvTableView();
    return eng::finishCreate(view, view->initWithSize(size));
}

KvTableView::KvTableView() = default;

KvTableView::~KvTableView() {
    if (m_rowNodes) m_rowNodes->release();
}

bool KvTableView::initWithSize(const eng::Size& size) {
    if (!KvClipLayer::init()) return false;
    setContentSize(size);
    if (!m_rowNodes) m_rowNodes = new eng::Array();
    auto* scroll = new KvScrollLayer();
    if (!eng::finishCreate(scroll, scroll->initWithFrameSize(size))) return false;
    scroll->setAnchorPoint(eng::Point(0, 0));
    addChild(scroll);
    scroll->getInnerLayer()->m_scrollEnabled = false;
    scroll->getInnerLayer()->setIsTouchEnable(false);
    m_scrollLayer = scroll;
    return true;
}

void KvTableView::dataComplete() {
    if (!m_delegate || !m_scrollLayer) return;
    const int count = std::max(0, m_delegate->tableViewRowCount(this));
    m_rowHeight = m_delegate->tableViewRowHeight(this);
    // A negative (or not finite) height would make every row count below meaningless; it counts as 0.
    if (!std::isfinite(m_rowHeight) || m_rowHeight < 0) {
        eng::logWarning("KvTableView", "row height %g from the delegate taken as 0", double(m_rowHeight));
        m_rowHeight = 0;
    }
    if (m_rowHeight == 0) m_rowHeight = kZeroHeightRow;

    KvTable* table = KvTable::create();
    table->initWithColumnsRows(1, unsigned(count), getContentSize().width, m_rowHeight, 0);
    table->setAnchorPoint(eng::Point(0, 0));
    m_scrollLayer->setContentSize(table->getContentSize());
    m_scrollLayer->addChild(table);
    m_table = table;
    // Not listening yet: after a refresh the scroll below would otherwise fill the first rows
    // through the recycling step, and the first screenful would then be asked for a second time.
    m_scrollLayer->m_delegate = nullptr;
    m_scrollLayer->scrollToTop();
    m_scrollLayer->m_delegate = this;

    // Tiny rows under a tall view give more rows than 16 bits hold; never more than an unsigned.
    const double visible = std::ceil(std::max(0.0, double(getContentSize().height)) / m_rowHeight);
    m_visibleRowCount = visible >= double(UINT_MAX) ? UINT_MAX : unsigned(visible);
    for (int i = 0; unsigned(i) < m_visibleRowCount && i < count; ++i) {
        // Row i goes to cell i even when an earlier row had no node.
        placeRow(m_delegate->tableViewGetRow(this, nullptr, unsigned(i)), i);
    }
}

bool KvTableView::placeRow(eng::Node* node, int row) {
    if (!node) return false;
    if (node->getParent()) {
        eng::logWarning("KvTableView", "row %d refused, the delegate gave a node that is placed already",
                        row);
        return false;
    }
    m_table->placeNode(node, row, 0, kRowFlags);
    if (!m_rowNodes->containsObject(node)) m_rowNodes->addObject(node);
    return true;
}

void KvTableView::refresh(bool keepTop) {
    if (m_table) {
        m_table->removeFromParentAndCleanup(true);
        m_table = nullptr;
    }
    m_rowNodes->removeAllObjects();
    dataComplete();
    if (!keepTop && m_scrollLayer && m_scrollLayer->getParent())
        m_scrollLayer->scrollTo(eng::Point(0, 0), false, nullptr);
}

void KvTableView::onScrollY(float offset) {
    if (!m_delegate || !m_table || !m_scrollLayer) return;
    const float viewHeight = getContentSize().height;
    // While the list bounces past an end nothing is made or recycled.
    if (offset > 0 || offset < viewHeight - m_scrollLayer->getContentSize().height) return;

    const int count = std::min(m_delegate->tableViewRowCount(this), int(m_table->getRowCount()));
    const float tableHeight = m_table->getContentSize().height;
    // Worked out in double and cut to the row count before the conversion, so no height overflows.
    const double lastRow = std::ceil((double(tableHeight) + offset) / m_rowHeight);
    const double firstRow = std::floor((double(tableHeight) - (viewHeight - offset)) / m_rowHeight);
    const int last = int(std::max(0.0, std::min(lastRow, double(count))));
    const int first = int(std::max(0.0, std::min(firstRow, double(count))));

    eng::Array* reusable = eng::Array::create();
    const float top = viewHeight - offset;
    const float bottom = -offset;
    for (eng::Ref* object : *m_rowNodes) {
        auto* node = static_cast<eng::Node*>(object);
        if (!node->getParent()) {
            reusable->addObject(node);
            continue;
        }
        const float height = node->getContentSize().height;
        const float nodeBottom = node->getPositionY() - height * node->getAnchorPoint().y;
        if (nodeBottom > top || nodeBottom + height < bottom) {
            m_table->removeChild(node, true);
            reusable->addObject(node);
        }
    }
    for (int r = first; r < last; ++r) {
        if (m_table->getNodeByColumnsRows(0, r)) continue;
        eng::Node* node =
            m_delegate->tableViewGetRow(this, reusable->empty() ? nullptr : reusable, unsigned(r));
        if (placeRow(node, r)) reusable->removeObject(node);
    }
}

} // namespace Korvane
