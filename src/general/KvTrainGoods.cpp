/*
 * Creates a fixed grid of six cost items and reuses them for whichever level is shown. Items are
 * made and placed in init; setRes hands them the level's costs in map order and empties those left
 * over.
 */
#include "general/KvTrainGoods.h"

#include "engine/FinishCreate.h"
#include "general/GeneralUi.h"
#include "general/KvTrainGoodsItem.h"
#include "general/SoldierAttr.h"
#include "ui/KvSprite.h"

namespace Korvane {

KvTrainGoods* KvTrainGoods::create() {
    auto* node = new KvTrainGoods();
    return eng::finishCreate(node, node->init());
}

bool KvTrainGoods::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(170, 140));
    const eng::Point middle(0.5f, 0.5f);
    GeneralUi::sprite(this, "re_cloud.png", middle, eng::Point(45, 130));
    if (KvSprite* mirrored = GeneralUi::sprite(this, "re_cloud.png", middle, eng::Point(125, 130)))
        mirrored->setScaleX(-1);
    GeneralUi::sprite(this, "legion_train_expend.png", middle, eng::Point(85, 130));
    for (int i = 0; i < kItems; ++i) {
        KvTrainGoodsItem* item = KvTrainGoodsItem::create();
        if (!item) return false;
        const eng::Size size = item->getContentSize();
        // Two columns, filled from the top row down. For items 80 by 35, index 3 is column 1, row
        // 1, so it lands at (90, 45).
        item->setPosition(
            eng::Point((size.width + 10) * static_cast<float>(i % 2),
                       2 * (size.height + 10) - (size.height + 10) * static_cast<float>(i / 2)));
        addChild(item);
        m_items.push_back(item);
    }
    return true;
}

void KvTrainGoods::setRes(SoldierAttr& level) {
    std::size_t i = 0;
    if (level.hasRow())
        for (auto it = level.cost.begin(); it != level.cost.end() && i < m_items.size(); ++it, ++i)
            m_items[i]->setGoods(it->first, it->second);
    // Id 0 hides an item. This clears costs left from a longer list, and all six when the level
    // has no row.
    for (; i < m_items.size(); ++i)
        m_items[i]->setGoods(0, 0);
}

} // namespace Korvane
