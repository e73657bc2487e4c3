/*
 * Builds the slots once in init and afterwards only refills them: setRes stores the grid pointers
 * and show pushes them into the items. The scroll layer moves inside a clip one page wide and
 * reports page changes, which only redraw the dots. Presses on slots, overlays and Cancel arrive
 * in onButtonClick, where m_merging decides which of a slot's two buttons counts. m_ticked mirrors
 * the number of ticked items, so tick, merge and unmerge change both together.
 */
#include "general/GeneralPSoulListNode.h"

#include "engine/FinishCreate.h"
#include "frame/KvTextManage.h"
#include "general/GeneralPSoulItem.h"
#include "general/GeneralPSoulListDelegate.h"
#include "general/GeneralUi.h"
#include "model/TacticalGrid.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>

namespace Korvane {

GeneralPSoulListNode* GeneralPSoulListNode::create() {
    auto* node = new GeneralPSoulListNode();
    return eng::finishCreate(node, node->init());
}

// Slots fill a page row by row, and each page of nine starts three columns further right. For slot
// 13 the column is 1 + 3 * 1 = 4 and the row 4 / 3 = 1; with w at 55 that gives x = 4 * 55 + 12 =
// 232 and y = 138 - 55 = 83.
eng::Point GeneralPSoulListNode::itemPosition(int i) {
    const float w = kWidth / 3;
    return eng::Point(static_cast<float>(i % 3 + 3 * (i / 9)) * w + (w - 31) / 2,
                      138 - 55.0f * static_cast<float>((i % 9) / 3));
}

bool GeneralPSoulListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    m_clip = KvClipLayer::create();
    m_pager = KvXScrollLayer::create();
    if (!m_clip || !m_pager) return false;
    m_clip->setContentSize(eng::Size(kWidth, kHeight));
    addChild(m_clip);
    m_pager->m_pageWidth = static_cast<int>(kWidth);
    m_pager->m_pageCount = kPages;
    m_pager->m_paging = true;
    m_pager->m_scrollEnabled = true;
    m_pager->m_delegate = this;
    m_pager->setContentSize(eng::Size(kWidth * kPages, kHeight));
    m_clip->addChild(m_pager);
    for (int i = 0; i < kSlots; ++i) {
        GeneralPSoulItem* item = GeneralPSoulItem::create();
        if (!item) return false;
        item->setPosition(itemPosition(i));
        item->getButton()->m_delegate = this;
        item->getOverlay()->m_delegate = this;
        m_pager->addChild(item);
        m_items.push_back(item);
    }
    // The dots are children of this node, not of the pager, so they stay put while the slots
    // scroll. Their x is 68.5, 82.5 and 96.5.
    for (int i = 0; i < kPages; ++i) {
        eng::Node* dot = eng::Node::create();
        dot->setPosition(eng::Point(kWidth / 2 + 14.0f * static_cast<float>(i - 1), -4));
        addChild(dot, 2);
        m_dots[static_cast<std::size_t>(i)] = dot;
    }
    showDots();
    auto button = [this](const char* title, float x) {
        KvButton* b = KvButton::getCommonButtonV2(title, 2, "com_click.wav");
        if (!b) return b;
        b->setPosition(eng::Point(x, -22));
        addChild(b, 3);
        return b;
    };
    // Ok and merge share one place, as do Cancel and merge-all; merge() and unmerge() show one
    // pair and hide the other.
    m_ok = button(commonText("Ok"), kWidth / 2 - 40);
    m_cancel = button(commonText("Cancel"), kWidth / 2 + 40);
    m_merge = button(GeneralUi::text("general_87"), kWidth / 2 - 40);
    m_mergeAll = button(GeneralUi::text("general_88"), kWidth / 2 + 40);
    if (!m_ok || !m_cancel || !m_merge || !m_mergeAll) return false;
    m_cancel->m_delegate = this;
    // Needs all four buttons and the items, so it comes last.
    unmerge();
    return true;
}

// Needs a completed init, which creates the three buttons.
void GeneralPSoulListNode::setPageButtons(KvButtonDelegate* page) {
    m_ok->m_delegate = m_merge->m_delegate = m_mergeAll->m_delegate = page;
}

void GeneralPSoulListNode::showDots() {
    for (int i = 0; i < kPages; ++i) {
        eng::Node* dot = m_dots[static_cast<std::size_t>(i)];
        dot->removeAllChildrenWithCleanup(true);
        GeneralUi::sprite(dot, i == m_page ? "chapter_soul_bpoint.png" : "chapter_soul_upoint.png",
                          eng::Point(0.5f, 0.5f), eng::Point(0, 0));
        dot->setTag(i == m_page ? 1 : 0);
    }
}

void GeneralPSoulListNode::setRes(const std::vector<TacticalGrid*>& grids) {
    m_grids = grids;
}

void GeneralPSoulListNode::show() {
    m_pressed = nullptr;
    // With 7 grids, slots 7 to 19 are given null and become empty.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setRes(i < m_grids.size() ? m_grids[i] : nullptr, m_merging);
}

void GeneralPSoulListNode::merge() {
    m_merging = true;
    m_ticked = 0;
    m_pressed = nullptr;
    m_ok->setVisible(true);
    m_cancel->setVisible(true);
    m_ok->setIsEnable(false);
    m_merge->setVisible(false);
    m_mergeAll->setVisible(false);
    for (GeneralPSoulItem* item : m_items) {
        item->setTicked(false);
        item->setTickable(true);
        // Empty slots get no overlay, since there is no tactic in them to merge.
        item->showOverlay(item->getTactic() != nullptr);
    }
}

void GeneralPSoulListNode::unmerge() {
    m_merging = false;
    m_ticked = 0;
    m_ok->setVisible(false);
    m_cancel->setVisible(false);
    m_merge->setVisible(true);
    m_mergeAll->setVisible(true);
    for (GeneralPSoulItem* item : m_items) {
        item->setTicked(false);
        item->setTickable(true);
        item->showOverlay(false);
    }
}

std::vector<GeneralPSoulItem*> GeneralPSoulListNode::getMergeData() const {
    std::vector<GeneralPSoulItem*> ticked;
    for (GeneralPSoulItem* item : m_items)
        if (item->isTicked()) ticked.push_back(item);
    return ticked;
}

// Ticking slots A and B brings m_ticked to 2: the other items become untickable and Ok is enabled.
// A third tick is ignored. Unticking B drops the count to 1, makes B and the rest tickable again
// and disables Ok.
void GeneralPSoulListNode::tick(GeneralPSoulItem* item) {
    if (!item->isTicked()) {
        if (m_ticked >= 2) return;
        item->setTicked(true);
        ++m_ticked;
    } else {
        item->setTicked(false);
        m_ticked = std::max(0, m_ticked - 1);
    }
    const bool full = m_ticked >= 2;
    for (GeneralPSoulItem* other : m_items)
        if (!other->isTicked()) other->setTickable(!full);
    m_ok->setIsEnable(full);
}

void GeneralPSoulListNode::onScrollPageChanged(int page) {
    m_page = std::clamp(page, 0, kPages - 1);
    showDots();
}

void GeneralPSoulListNode::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_cancel) {
        unmerge();
        return;
    }
    for (GeneralPSoulItem* item : m_items) {
        if (m_merging && button == item->getOverlay()) {
            tick(item);
            return;
        }
        // Outside merge mode a press on an empty slot ends here without a report to the page.
        if (!m_merging && button == item->getButton()) {
            m_pressed = item;
            if (m_delegate && item->getTactic()) m_delegate->onGeneralPSoulListSel(item);
            return;
        }
    }
}

} // namespace Korvane
