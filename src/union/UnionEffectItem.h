// One effect of a level row: frame, picture and "name+value%", greyed while the level is closed.
#pragma once

#include "union/UnionEffect.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class UnionEffectItem : public eng::Node {
public:
    static UnionEffectItem* create(const UnionEffect& effect, bool open);
    using eng::Node::init;
    virtual bool init(const UnionEffect& effect, bool open);

    eng::LabelTTF* getLabel() const { return m_label; }

private:
    eng::LabelTTF* m_label = nullptr;
};

} // namespace Korvane
