// The defenders' row.
#include "world/AttackListNode.h"

#include "ui/KvButton.h"
#include "world/AttackItem.h"
#include "world/AttackListDelegate.h"
#include "world/WorldArt.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

// Shows a city's defenders as a row of cards and passes a pressed card to the delegate. The two
// data setters only store their list and empty the other, so show() must follow before anything
// changes on screen.
AttackListNode* AttackListNode::create() {
    auto* node = new AttackListNode();
    return eng::finishCreate(node, node->init());
}

void AttackListNode::setNpcData(const std::vector<npc_info>& ids) {
    m_npcs = ids;
    m_players.clear();
}

void AttackListNode::setNNpcData(const std::vector<nnpc_info>& players) {
    m_players = players;
    m_npcs.clear();
}

void AttackListNode::show() {
    for (AttackItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    // The list counted here must be the one read in the loop: players when m_npcs is empty, else
    // the corps.
    const std::size_t count =
        WorldArt::shownOnScreen(m_npcs.empty() ? m_players.size() : m_npcs.size(), AttackItem::kWidth,
                                eng::Director::instance()->getWinSize().width, "AttackListNode");
    for (std::size_t i = 0; i < count; ++i) {
        AttackItem* item = AttackItem::create();
        // A card that fails leaves its place empty, and later entries of m_items then no longer
        // match the data's index.
        if (!item) continue;
        item->setPosition(static_cast<float>(i) * AttackItem::kWidth, 0);
        addChild(item);
        if (m_npcs.empty())
            item->setNNpcData(m_players[i]);
        else
            item->setNpcData(m_npcs[i].id);
        item->getAttackButton()->m_delegate = this;
        m_items.push_back(item);
    }
}

void AttackListNode::onButtonClick(KvButton* button) {
    for (AttackItem* item : m_items)
        if (item->getAttackButton() == button) {
            // The delegate may rebuild the row, so the loop is left at once without touching
            // m_items again.
            if (m_delegate) m_delegate->onAttackListSel(item);
            return;
        }
}

} // namespace Korvane
