// The strip of one level's effects, 92 units apart; each effect's picture is cached under it.
#pragma once

#include "union/UnionEffect.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class UnionEffectItem;

class UnionEffectListNode : public eng::Node {
public:
    static UnionEffectListNode* create(const std::vector<UnionEffect>& effects, bool open);
    ~UnionEffectListNode() override;
    using eng::Node::init;
    virtual bool init(const std::vector<UnionEffect>& effects, bool open);
    virtual void show();

    const std::vector<UnionEffectItem*>& getItems() const { return m_items; }

private:
    std::vector<UnionEffect> m_effects;
    bool m_open = false;
    std::vector<UnionEffectItem*> m_items; // children
};

} // namespace Korvane
