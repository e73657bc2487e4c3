// One level row of the effects window: open or not, the level number and its effect strip.
#pragma once

#include "model/UnionLvInfo.h"

#include "engine/Node.h"

namespace Korvane {

class UnionEffectListNode;

class UnionLevEffectItem : public eng::Node {
public:
    static constexpr float kHeight = 68;

    static UnionLevEffectItem* create(const UnionLvInfo& level, float width);
    using eng::Node::init;
    virtual bool init(const UnionLvInfo& level, float width);

    bool isOpen() const { return m_open; }
    UnionEffectListNode* getStrip() const { return m_strip; }

private:
    bool m_open = false;
    UnionEffectListNode* m_strip = nullptr; // child
};

} // namespace Korvane
