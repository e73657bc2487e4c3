// One defender of a city in the defenders' row: an NPC corps of the "city_corps" table or a player,
// with name, prestige, war score and an attack button. Owned by the list node; main thread only.
#pragma once

#include "world/WorldReplies.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class AttackItem : public eng::Node {
public:
    static constexpr float kWidth = 111;

    static AttackItem* create();
    bool init() override;

    void setNpcData(int id);
    void setNNpcData(const nnpc_info& player);

    int getDefenderId() const { return m_id; }
    KvButton* getAttackButton() const { return m_attack; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getPrestigeLabel() const { return m_prestige; }
    eng::LabelTTF* getScoreLabel() const { return m_score; }

private:
    AttackItem() = default;

    int m_id = 0;
    KvButton* m_attack = nullptr; // children
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_prestige = nullptr;
    eng::LabelTTF* m_score = nullptr;
};

} // namespace Korvane
