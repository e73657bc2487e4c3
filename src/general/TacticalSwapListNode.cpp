/*
 * Builds the scrolling list of tactics that can be offered for a swap. The rows are chosen once,
 * in init, from the tactics model and a configured quality limit. Each call of show then discards
 * the scroll layer with its items and builds new ones from those same rows. A later change of the
 * model's sheet therefore doesn't alter which rows a living node lists.
 */
#include "general/TacticalSwapListNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "general/GeneralUi.h"
#include "general/TacticalSwapItem.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/TacticalListModel.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <algorithm>

namespace Korvane {

TacticalSwapListNode* TacticalSwapListNode::create() {
    auto* node = new TacticalSwapListNode();
    return eng::finishCreate(node, node->init());
}

// The limit itself is excluded: with a selling quality of 3, rows of quality 3, 5 and 4 come out
// as 5, 4. Equal qualities are ordered by rising id.
std::vector<TacticalInfo> TacticalSwapListNode::chooseRows(const std::vector<TacticalInfo>& sheet,
                                                           int sellQuality) {
    std::vector<TacticalInfo> rows;
    for (const TacticalInfo& row : sheet)
        if (row.quality > sellQuality) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const TacticalInfo& a, const TacticalInfo& b) {
        return a.quality != b.quality ? a.quality > b.quality : a.id < b.id;
    });
    return rows;
}

bool TacticalSwapListNode::init() {
    if (!eng::Node::init()) return false;
    const eng::Size size(eng::Director::instance()->getWinSize().width - 30, 220);
    setContentSize(size);
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(size);
    addChild(m_clip);
    m_arrow =
        GeneralUi::sprite(this, "ui_arrow_one.png", eng::Point(0.5f, 0), eng::Point(size.width / 2, 0), 2);
    // An empty node stands in for a missing arrow picture, so the animation below has a target.
    if (!m_arrow) {
        m_arrow = eng::Node::create();
        m_arrow->setPosition(eng::Point(size.width / 2, 0));
        addChild(m_arrow, 2);
    }
    m_arrow->setVisible(false);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    m_rows = chooseRows(TacticalListModel::instance()->getTacticalInfos(),
                        replyToInt(GlobalConfig::getValueByName("tactical_batch_sell_quality").c_str()));
    return true;
}

void TacticalSwapListNode::show() {
    // The pointers are dropped before the scroll layer that holds the items goes, so none is left
    // dangling, even if no new layer can be made.
    m_items.clear();
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = GeneralUi::listScroll(m_clip, getContentSize(), this, GeneralUi::ListInner::NoPaging);
    if (!m_scroll) return;
    // The content is one pitch per row: 5 rows make 230, slightly more than the 220 visible. Items
    // are 36 high, which leaves a gap of 10 between them.
    m_scroll->setContentSize(
        eng::Size(getContentSize().width, kRowPitch * static_cast<float>(m_rows.size())));
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        TacticalSwapItem* item = TacticalSwapItem::create();
        // An item that can't be created leaves its place empty, so an index in m_items may then
        // differ from the one in m_rows.
        if (!item) continue;
        item->setRes(m_rows[i]);
        item->setAnchorPoint(eng::Point(0, 0));
        item->setPosition(eng::Point(0, kRowPitch * static_cast<float>(i)));
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
}

void TacticalSwapListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
}

} // namespace Korvane
