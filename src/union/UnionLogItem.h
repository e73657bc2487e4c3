// One line of the union log: its time and its text beside a separator.
#pragma once

#include "model/UnionLog.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class UnionLogItem : public eng::Node {
public:
    static constexpr float kHeight = 38;

    static UnionLogItem* create(const UnionLog& line, float width);
    using eng::Node::init;
    virtual bool init(const UnionLog& line, float width);

    eng::LabelTTF* getLabel() const { return m_label; }

private:
    eng::LabelTTF* m_label = nullptr;
};

} // namespace Korvane
