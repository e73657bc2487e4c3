// The union list's rows.
#include "union/ApplyUnionListNode.h"

#include "frame/KvRCManager.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "union/ApplyUnionDelegate.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Turns the stored union rows into row nodes on demand and passes their button presses on. setRes
// must come before show, because show takes the row count from m_rows and makeRow later reads the
// same vector by index. Each row made reports its presses to this list, which looks up the row and
// tells its own delegate.
ApplyUnionListNode* ApplyUnionListNode::create(const eng::Size& size) {
    auto* node = new ApplyUnionListNode();
    return eng::finishCreate(node, node->init(size));
}

// Releases the signet pictures that makeRow cached with this list as their owner.
ApplyUnionListNode::~ApplyUnionListNode() {
    KvRCManager::releaseResources(this, false);
}

bool ApplyUnionListNode::init(const eng::Size& size) {
    return initList(size);
}

void ApplyUnionListNode::show() {
    showRows(static_cast<int>(m_rows.size()), ApplyUnionItem::kHeight, [this](int i) { return makeRow(i); });
}

ApplyUnionItem* ApplyUnionListNode::makeRow(int i) {
    const WaitUnion& row = m_rows[static_cast<std::size_t>(i)];
    const std::string pic = UnionModel::instance()->getUnionVipInfo(row.unionInfo.vip_lv).pic;
    // Cached before the row is filled, because the row draws its signet only if the frame is found
    // by then.
    if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
    ApplyUnionItem* item = ApplyUnionItem::create();
    if (!item) return nullptr;
    item->setRes(row);
    item->getApplyButton()->m_delegate = this;
    item->getCancelButton()->m_delegate = this;
    return item;
}

void ApplyUnionListNode::onButtonClick(KvButton* button) {
    for (ApplyUnionItem* item : getItems()) {
        if (button == item->getApplyButton()) {
            // Returns right after the delegate call, so the loop does not go on over rows the
            // delegate may have rebuilt.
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
