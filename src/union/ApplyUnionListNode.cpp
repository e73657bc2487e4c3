// The union list's rows.
#include "union/ApplyUnionListNode.h"

#include "frame/KvRCManager.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "union/ApplyUnionDelegate.h"
#include "union/ApplyUnionItem.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"

namespace Korvane {

ApplyUnionListNode* ApplyUnionListNode::create(const eng::Size& size) {
    auto* node = new ApplyUnionListNode();
    return eng::finishCreate(node, node->init(size));
}

ApplyUnionListNode::~ApplyUnionListNode() {
    KvRCManager::releaseResources(this, false);
}

bool ApplyUnionListNode::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(size);
    addChild(m_clip);
    return true;
}

void ApplyUnionListNode::show() {
    m_items.clear();
    const int count = static_cast<int>(m_rows.size());
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, ApplyUnionItem::kHeight);
    if (!m_scroll) return;
    for (int i = 0; i < count; ++i) {
        const std::string pic = UnionModel::instance()->getUnionVipInfo(m_rows[i].unionInfo.vip_lv).pic;
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        ApplyUnionItem* item = ApplyUnionItem::create();
        if (!item) continue;
        UnionUi::placeRow(item, i, ApplyUnionItem::kHeight);
        item->setRes(m_rows[i]);
        item->getApplyButton()->m_delegate = this;
        item->getCancelButton()->m_delegate = this;
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
    onScrollY(m_scroll->getPositionY());
}

void ApplyUnionListNode::onScrollY(float offset) {
    const float frame = m_clip ? m_clip->getContentSize().height : 0;
    for (ApplyUnionItem* item : m_items) {
        const float bottom = item->getPositionY() + offset;
        item->setVisible(bottom + ApplyUnionItem::kHeight > 0 && bottom < frame);
    }
}

void ApplyUnionListNode::onButtonClick(KvButton* button) {
    for (ApplyUnionItem* item : m_items) {
        if (button == item->getApplyButton()) {
            if (m_delegate) m_delegate->onApplyUnionSel(item, true);
            return;
        }
        if (button == item->getCancelButton()) {
            if (m_delegate) m_delegate->onApplyUnionSel(item, false);
            return;
        }
    }
}

} // namespace Korvane
