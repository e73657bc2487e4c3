/*
 * Shows the equipment on offer page by page and buys the row whose button is clicked. The
 * constructor gathers the rows, and show builds the cells of the current page from them; init
 * makes no cells, so show must be called before something can be seen. A click keeps a copy of the
 * row in m_bought and posts its id. The reply arrives later and takes the name for its message
 * from that copy.
 */
#include "item/SellListNode.h"

#include "item/EquipForgeText.h"
#include "item/SellItem.h"
#include "item/SellListDelegate.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextFormat.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/EquipList.h"
#include "model/PackList.h"
#include "model/ReplyValue.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"

#include <algorithm>
#include <string>

namespace Korvane {

namespace {
constexpr const char* kMember = "equipment|dobuy";
}

SellListNode* SellListNode::create() {
    auto* node = new SellListNode();
    return eng::finishCreate(node, node->init());
}

// The rows are gathered once, so a later change to is_buy in EquipList does not reach this node.
SellListNode::SellListNode() {
    for (const EquipInfo& row : EquipList::instance()->equipInfos())
        if (row.is_buy) m_rows.push_back(row);
}

// The request channel was given this node as receiver, so the node leaves it before it goes.
SellListNode::~SellListNode() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool SellListNode::init() {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0, 1));
    m_bag = PackList::instance();
    return true;
}

// Rebuilds the cells of the current page and can be called again after m_page changes.
void SellListNode::show() {
    const int rows = static_cast<int>(m_rows.size());
    // Rounds up: at 6 to a page, 13 rows give 18 / 6 = 3 pages. An empty shop still counts as one
    // page.
    const int pages = std::max(1, (rows + kPerPage - 1) / kPerPage);
    // The count is kept in an unsigned char, where 256 would wrap to 0.
    m_pageCount = static_cast<unsigned char>(std::min(pages, 255));
    // Pages count from 1, so m_page is held between 1 and the page count; a 0 would make the first
    // index negative.
    if (m_page > m_pageCount) m_page = m_pageCount;
    if (m_page == 0) m_page = 1;
    for (SellItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    const float w = ((eng::Director::instance()->getWinSize().width - 12) - 28) / 2;
    const int first = (m_page - 1) * kPerPage;
    for (int k = 0; k < kPerPage && first + k < rows; ++k) {
        SellItem* item = SellItem::create();
        if (!item) continue;
        item->setRes(m_rows[static_cast<std::size_t>(first + k)]);
        // Two columns, with even k on the left. On a 480 wide screen w is 220, so k = 3 lands at x
        // 230, y -71. The step of 71 leaves 9 between cells 62 high.
        item->setPosition(
            eng::Point(static_cast<float>(k % 2) * w + (w - 200) / 2, -71.0f * static_cast<float>(k / 2)));
        item->getButton()->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
}

void SellListNode::onButtonClick(KvButton* button) {
    for (SellItem* item : m_items) {
        if (item->getButton() != button) continue;
        // A copy, because show may remove the cell before the reply comes.
        m_bought = item->getInfo();
        const std::string query = "&e_id=" + std::to_string(m_bought.id);
        KvHttpPost1::instance()->postToUrl(this, KvCommand::EquipmentDoBuy, query.c_str(), nullptr,
                                           EquipForgeText::text("pack_115"));
        return;
    }
}

void SellListNode::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::EquipmentDoBuy))
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* member = replyObject(reply, kMember);
    if (!member) return EquipForgeText::showBadData("SellListNode", kMember, nullptr);
    int ok = 0;
    if (!replyInt(member, "is_ok", ok)) eng::logWarning("SellListNode", "%s has no is_ok", kMember);
    // A zero is_ok ends here without a message to the player.
    if (ok == 0) return;
    eng::Node* parent = getParent() ? getParent() : this;
    const std::string shown = kvFormatText(EquipForgeText::text("pack_46"), {m_bought.name});
    KvFloatMessage::showFloatMessageColorEx(KvNodeHelper::getCenterPositionInScreen(parent), shown.c_str(),
                                            14, EquipForgeText::kYellow);
}

} // namespace Korvane
