// The announcement block of the union information window, with the owner's edit button.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class UnionPostNode : public eng::Node {
public:
    static UnionPostNode* create(const eng::Size& size);
    using eng::Node::init;
    virtual bool init(const eng::Size& size);
    // Shows the union model's current announcement.
    void updateDesc();

    eng::LabelTTF* getDescLabel() const { return m_desc; }
    KvButton* getEditButton() const { return m_edit; }

private:
    eng::LabelTTF* m_desc = nullptr;
    KvButton* m_edit = nullptr;
};

} // namespace Korvane
