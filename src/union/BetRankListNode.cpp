// The support ranking list.
#include "union/BetRankListNode.h"

#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "union/BetRankItem.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

// Shows a ranking through a small set of reused rows. setRes stores the entries, show() builds the
// scroll layer and the first rows, and onScrollY turns the scroll offset into an entry index that
// bind() applies. New entries therefore need a show() after setRes.
BetRankListNode* BetRankListNode::create(const eng::Size& size, const char* textTable) {
    auto* node = new BetRankListNode();
    return eng::finishCreate(node, node->initWith(size, textTable));
}

bool BetRankListNode::initWith(const eng::Size& size, const char* textTable) {
    if (!eng::Node::init()) return false;
    m_textTable = textTable;
    setContentSize(size);
    clipLayer = KvClipLayer::create();
    if (!clipLayer) return false;
    clipLayer->setAnchorPoint(eng::Point(0, 0));
    clipLayer->setPosition(0, 0);
    clipLayer->setContentSize(size);
    addChild(clipLayer);
    return true;
}

void BetRankListNode::show() {
    // The pointers belong to the previous scroll layer's rows, so they are dropped before that
    // layer is replaced.
    rows.clear();
    m_first = 0;
    const int count = static_cast<int>(ranks.size());
    scrollLayer = KvScrollLayer::freshInClip(clipLayer, scrollLayer, this, count, BetRankItem::kHeight);
    if (!scrollLayer) return;
    // In a frame 236 high, 236 / 34 rounds up to 7, and one more makes 8: a frame starting near
    // the end of a row touches 8 rows.
    const int fit =
        static_cast<int>(std::ceil(clipLayer->getContentSize().height / BetRankItem::kHeight)) + 1;
    const int made = std::min(count, fit);
    for (int i = 0; i < made; ++i) {
        BetRankItem* row = BetRankItem::create(m_textTable);
        if (!row) continue;
        UnionUi::placeRow(row, i, BetRankItem::kHeight);
        row->setRes(ranks[static_cast<std::size_t>(i)]);
        scrollLayer->addChild(row);
        rows.push_back(row);
    }
    scrollLayer->scrollToTop();
}

void BetRankListNode::bind(int first) {
    const int count = static_cast<int>(ranks.size());
    const int made = static_cast<int>(rows.size());
    // Keeps first + k inside ranks when the scroll overshoots: with 20 entries and 8 rows, first
    // stays within 0 to 12.
    first = std::max(0, std::min(first, count - made));
    // Most scroll steps stay within the same row, and this spares them rewriting the labels.
    if (first == m_first) return;
    m_first = first;
    // The inner layer measures from its bottom; row i sits i rows below the top.
    const float height = BetRankItem::kHeight * static_cast<float>(count);
    for (int k = 0; k < made; ++k) {
        BetRankItem* row = rows[static_cast<std::size_t>(k)];
        const int index = first + k;
        row->setPosition(0, height - BetRankItem::kHeight * static_cast<float>(index + 1));
        row->setRes(ranks[static_cast<std::size_t>(index)]);
    }
}

void BetRankListNode::onScrollY(float offset) {
    if (!scrollLayer || rows.size() >= ranks.size()) return;
    const float top =
        clipLayer->getContentSize().height - BetRankItem::kHeight * static_cast<float>(ranks.size());
    // With 20 entries in a 236 high frame, top is 236 - 680 = -444; an offset of -376 is 68 below
    // the start, so entry 2 comes first.
    bind(static_cast<int>(std::floor((offset - top) / BetRankItem::kHeight)));
}

} // namespace Korvane
