/*
 * Shows the bag's unworn equipment as a grid of pages that scroll sideways. show rebuilds the grid
 * from the bag model, and the arrows and the pager then move between pages. A touch on a piece is
 * matched to its item and passed to m_delegate. m_currentPage counts from 1 while the pager counts
 * from 0, so each call between them shifts by one.
 */
#include "general/GEquipListNode.h"

#include "engine/Director.h"
#include "frame/KvRCManager.h"
#include "general/GEquipItem.h"
#include "general/GEquipListDelegate.h"
#include "general/GeneralUi.h"
#include "model/Equip.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>

namespace Korvane {

namespace {

KvButton* arrow(eng::Node* parent, const eng::Point& at, KvButtonDelegate* delegate) {
    KvButton* b = GeneralUi::pictureButton("sale_add.png", eng::Size(24, 30));
    if (!b) return nullptr;
    b->m_scaleOnPress = true;
    b->setPosition(at);
    b->m_delegate = delegate;
    parent->addChild(b, 2);
    return b;
}

} // namespace

GEquipListNode::~GEquipListNode() {
    // Releases the pictures that show cached under this node.
    KvRCManager::releaseResources(this, false);
}

bool GEquipListNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width;
    setContentSize(eng::Size(width - 338, 150));
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(getContentSize());
    m_clip->setPosition(eng::Point(0, 0));
    addChild(m_clip, 1);
    m_left = arrow(this, eng::Point(width / 2 - 80, 80), this);
    m_right = arrow(this, eng::Point(width / 2 + 80, 80), this);
    if (!m_left || !m_right) return false;
    // Mirrors the shared arrow picture, so one image serves both directions.
    m_right->setScaleX(-1);
    return true;
}

// Fills a page row by row before moving on to the next page, which lies kColumns further right.
// With 4 columns and 12 cells a page, for example, i = 14 gives column 2 + 4 = 6 and row 2 / 4 =
// 0. Rows step down 38 from the top edge.
eng::Point GEquipListNode::cellPosition(int i) const {
    const float w = getContentSize().width / kColumns;
    const int column = (i % kColumns) + kColumns * (i / kPerPage);
    const int row = (i % kPerPage) / kColumns;
    return eng::Point(column * w + (w - 28) / 2, getContentSize().height - 38.0f * row);
}

// Call again after the bag changes: the pager and its items are made anew, while the current page
// is kept as far as the new page count allows.
void GEquipListNode::show() {
    m_shown.clear();
    for (PackGrid* slot : PackList::instance()->getEquipPackGrids()) {
        // The cast gives null for an empty slot and for an item that is not equipment, so both are
        // skipped along with pieces whose getGId is not 0.
        const auto* piece = dynamic_cast<const Equip*>(slot->item);
        if (piece && piece->getGId() == 0) m_shown.push_back(slot);
    }
    const int count = static_cast<int>(m_shown.size());
    // Rounds up: with 12 cells a page, 13 pieces give 24 / 12 = 2 pages. An empty bag still gets
    // one page of bare frames.
    m_pageCount = std::max(1, (count + kPerPage - 1) / kPerPage);
    m_currentPage = std::clamp(m_currentPage, 1, m_pageCount);
    showArrows();

    const eng::Size size = getContentSize();
    const float w = size.width / kColumns;
    if (m_pager) m_pager->removeFromParentAndCleanup(true);
    // These pointers lead to children of the pager just removed, so they must go with it.
    m_items.clear();
    m_pager = KvXScrollLayer::create();
    if (!m_pager) return;
    m_pager->setPosition(eng::Point(0, 0));
    m_clip->addChild(m_pager);
    m_cells = m_pageCount * kPerPage;
    // Frames fill every cell of every page, also those that no piece will cover.
    for (int i = 0; i < m_cells; ++i) {
        GeneralUi::sprite(m_pager, "com_op_talent_small.png", eng::Point(0, 1), cellPosition(i));
    }
    for (int i = 0; i < count; ++i) {
        const std::string pic = m_shown[i]->item->pic();
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        GEquipItem* item = GEquipItem::create();
        if (!item) continue;
        item->setRes(m_shown[i]);
        item->setAnchorPoint(eng::Point(0, 1));
        item->setPosition(cellPosition(i));
        item->getButton()->m_delegate = this;
        m_pager->addChild(item, 1);
        m_items.push_back(item);
    }
    m_pager->m_pageWidth = static_cast<int>(w * kColumns);
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->m_pageCount = m_pageCount;
    m_pager->m_delegate = this;
    // Whole pages wide, so the last page scrolls fully into view however few pieces it holds.
    m_pager->setContentSize(eng::Size(m_pageCount * kColumns * w, size.height));
    // Comes after the page width, page count and content size, which describe the pages it has to
    // jump between; no animation, so a rebuild does not visibly scroll.
    m_pager->setPageIndex(m_currentPage - 1, false, 0);
}

void GEquipListNode::showArrows() {
    m_left->setVisible(m_currentPage != 1);
    m_right->setVisible(m_currentPage != m_pageCount);
}

// Moves the page number at once, but leaves the arrows to onScrollPageChanged. At the first page
// nothing happens.
void GEquipListNode::leftHandler() {
    if (m_currentPage <= 1 || !m_pager) return;
    --m_currentPage;
    m_pager->setPageIndex(m_currentPage - 1, true, 0.3f);
}

void GEquipListNode::rightHandler() {
    if (m_currentPage >= m_pageCount || !m_pager) return;
    ++m_currentPage;
    m_pager->setPageIndex(m_currentPage - 1, true, 0.3f);
}

// Also keeps m_currentPage in step when the player drags the pager; a negative index counts as the
// first page.
void GEquipListNode::onScrollPageChanged(int page) {
    m_currentPage = page < 0 ? 1 : page + 1;
    showArrows();
}

void GEquipListNode::onButtonClick(KvButton* button) {
    if (button == m_left) {
        leftHandler();
        return;
    }
    if (button == m_right) {
        rightHandler();
        return;
    }
    // Looks the button up among the current items, so a button that belongs to none of them is
    // ignored.
    for (GEquipItem* item : m_items) {
        if (item->getButton() == button) {
            if (m_delegate) m_delegate->onGEquipListSel(item);
            return;
        }
    }
}

} // namespace Korvane
