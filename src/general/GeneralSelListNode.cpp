/*
 * Lays out one cell for each general in a clipped scroll view and tracks which cell is picked.
 * setRes only stores the generals; show throws the old scroll view away and builds the cells anew,
 * so it has to follow each change. A click comes in as a button, is matched to its cell, moves the
 * one shared selection frame there and goes out through onCellPicked.
 */
#include "general/GeneralSelListNode.h"

#include "engine/FinishCreate.h"
#include "general/GeneralSelDelegate.h"
#include "general/GeneralSelNode.h"
#include "general/GeneralUi.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <cmath>

namespace Korvane {

GeneralSelListNode* GeneralSelListNode::create() {
    auto* node = new GeneralSelListNode();
    return eng::finishCreate(node, node->init());
}

GeneralSelListNode::~GeneralSelListNode() {
    // Balances the retain in init; null when the frame could not be made.
    if (m_selection) m_selection->release();
}

bool GeneralSelListNode::init() {
    if (!eng::Node::init()) return false;
    m_selection = GeneralUi::box(nullptr, "ui_grid_sel.png", eng::Size(98, 78), eng::Point(0.5f, 0.5f),
                                 eng::Point(0, 0));
    if (!m_selection) return false;
    // The frame starts without a parent and is taken out of its cell at each rebuild, so this
    // reference keeps it alive in between.
    m_selection->retain();
    m_selection->setVisible(false);
    setContentSize(eng::Size(440, 210));
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(getContentSize());
    m_clip->setPosition(eng::Point(0, 0));
    addChild(m_clip);
    m_arrow = GeneralUi::sprite(this, "ui_arrow_one.png", eng::Point(0.5f, 0), eng::Point(220, 0), 5);
    if (m_arrow) {
        KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
        m_arrow->setVisible(false);
    }
    return true;
}

void GeneralSelListNode::show() {
    // Taken out before the old scroll view is destroyed along with the cell that holds the frame,
    // and without cleanup because the frame is used again.
    if (m_selection->getParent()) m_selection->removeFromParentAndCleanup(false);
    m_selection->setVisible(false);
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
    m_cells.clear();
    m_current = nullptr;
    m_scroll =
        GeneralUi::listScroll(m_clip, getContentSize(), this, GeneralUi::ListInner::Still, eng::Point(5, 0));
    if (!m_scroll) return;
    eng::Size cell;
    for (GeneralModel* general : m_generals) {
        GeneralSelNode* node = makeCell();
        if (!node) continue;
        if (m_cells.empty()) cell = node->getContentSize();
        const std::size_t i = m_cells.size();
        // Counts the cells made so far, so a failed one leaves no gap. Cell 5 falls in column 1 of
        // row 1, at x = width + 35 and y = height + 15.
        node->setPosition(eng::Point((cell.width + 25) * static_cast<float>(i % kPerRow) + 10,
                                     (cell.height + 10) * static_cast<float>(i / kPerRow) + 5));
        node->setRes(general);
        node->m_button->m_delegate = this;
        m_scroll->addChild(node);
        m_cells.push_back(node);
    }
    // A partly filled row counts as a whole one: 5 cells give 1.25 and so 2 rows.
    const float rows = std::ceil(static_cast<float>(m_cells.size()) / kPerRow);
    m_scroll->setContentSize(eng::Size(getContentSize().width, rows * (cell.height + 10) + 15));
    m_scroll->scrollToTop();
}

void GeneralSelListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
}

void GeneralSelListNode::onButtonClick(KvButton* button) {
    for (GeneralSelNode* cell : m_cells) {
        if (cell->m_button != button) continue;
        // A repeated click on the picked cell is not reported again until show has cleared
        // m_current.
        if (cell == m_current) return;
        m_current = cell;
        cell->setSel(m_selection);
        onCellPicked(cell);
        return;
    }
}

GeneralSelNode* GeneralSelListNode::makeCell() {
    return GeneralSelNode::create();
}

void GeneralSelListNode::onCellPicked(GeneralSelNode* cell) {
    if (m_delegate) m_delegate->onGeneralSel(cell);
}

} // namespace Korvane
