// The basic facts block of the union information window: name, owner, country, level with the
// experience bar, members and ranking, as the union model held them when it was built.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class UnionInfoNode : public eng::Node {
public:
    static UnionInfoNode* create(const eng::Size& size);
    using eng::Node::init;
    virtual bool init(const eng::Size& size);

    eng::LabelTTF* getValue(int row) const { return row >= 0 && row < 7 ? m_values[row] : nullptr; }
    eng::LabelTTF* getExpLabel() const { return m_expLabel; }
    eng::Node* getExpFill() const { return m_expFill; }
    KvButton* getCountryButton() const { return m_country; }

private:
    eng::LabelTTF* m_values[7] = {};
    eng::LabelTTF* m_expLabel = nullptr;
    eng::Node* m_expFill = nullptr;
    KvButton* m_country = nullptr;
};

} // namespace Korvane
