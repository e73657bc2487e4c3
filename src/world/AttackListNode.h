// The row of a city's defenders: one item per NPC corps or, without any, per player, 111 points
// apart; an item's attack button reaches the delegate. Owned by its panel; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "world/WorldReplies.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class AttackItem;
class AttackListDelegate;

class AttackListNode : public eng::Node, public KvButtonDelegate {
public:
    static AttackListNode* create();

    // Each replaces the other kind.
    void setNpcData(const std::vector<npc_info>& ids);
    void setNNpcData(const std::vector<nnpc_info>& players);
    // Rebuilds the items.
    void show();
    void onButtonClick(KvButton* button) override;

    const std::vector<AttackItem*>& getItems() const { return m_items; }

    AttackListDelegate* m_delegate = nullptr; // not owned

private:
    AttackListNode() = default;

    std::vector<AttackItem*> m_items; // children
    std::vector<npc_info> m_npcs;
    std::vector<nnpc_info> m_players;
};

} // namespace Korvane
