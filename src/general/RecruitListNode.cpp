/*
 * Turns a batch of offers into a grid of cards and passes their clicks on. setRes only stores the
 * models; show then removes the old cards, caches the offers' pictures and hands each model to a
 * new card. The cards are children of this node, and m_items keeps plain pointers to them in the
 * order of the offers.
 */
#include "general/RecruitListNode.h"

#include "engine/FinishCreate.h"
#include "frame/KvRCManager.h"
#include "general/RecruitItem.h"
#include "general/RecruitListDelegate.h"
#include "model/ItemHelpers.h"
#include "ui/KvButton.h"

namespace Korvane {

RecruitListNode* RecruitListNode::create() {
    auto* node = new RecruitListNode();
    return eng::finishCreate(node, node->init());
}

RecruitListNode::~RecruitListNode() {
    // Releases under the same owner key, this, that show caches the pictures with.
    KvRCManager::releaseResources(this, false);
}

bool RecruitListNode::init() {
    return eng::Node::init();
}

void RecruitListNode::setRes(std::vector<std::unique_ptr<GeneralRecruitRendererModel>> models) {
    m_models = std::move(models);
}

void RecruitListNode::show() {
    for (RecruitItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    for (std::size_t i = 0; i < m_models.size(); ++i) {
        const GeneralInfo& info = m_models[i]->info;
        KvRCManager::cacheResource(this, info.pic_1().c_str(), nullptr, nullptr);
        if (info.need_item.id != 0)
            KvRCManager::cacheResource(this, getItemPic(info.need_item).c_str(), nullptr, nullptr);
        RecruitItem* item = RecruitItem::create();
        if (!item) continue;
        item->setAnchorPoint(eng::Point(0, 1));
        // Card 5 lands in column 1 of row 1, at (108, -84). The row is cast to float before the
        // minus sign because i is unsigned and negating it directly would wrap.
        item->setPosition(eng::Point(static_cast<float>(i % kPerRow) * kColumnPitch,
                                     -static_cast<float>(i / kPerRow) * kRowPitch));
        item->setRes(std::move(m_models[i]));
        item->m_recruit->m_delegate = this;
        item->m_card->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
    // The models have moved into the cards, so another show without a new setRes leaves an empty
    // grid.
    m_models.clear();
}

RecruitItem* RecruitListNode::getItem(int generalId) const {
    for (RecruitItem* item : m_items)
        if (item->getModel() && item->getModel()->data.g_id == generalId) return item;
    return nullptr;
}

void RecruitListNode::onButtonClick(KvButton* button) {
    for (RecruitItem* item : m_items) {
        if (item->m_recruit == button) {
            // The loop is left right after the callback, which matters if the delegate calls show,
            // as that changes m_items.
            if (m_delegate) m_delegate->onRecruitListSel(item, false);
            return;
        }
        if (item->m_card == button) {
            if (m_delegate) m_delegate->onRecruitListSel(item, true);
            return;
        }
    }
}

} // namespace Korvane
