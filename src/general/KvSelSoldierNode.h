// One cell of the legion's soldier picker: a name plate with a check box and the type's name with its
// science level (owned) or its lock note (not owned, disabled). Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
struct SoldierModel;

class KvSelSoldierNode : public eng::Node {
public:
    static KvSelSoldierNode* create(SoldierModel* soldier);
    using eng::Node::init;
    bool init(SoldierModel* soldier);
    // Moves the shared selection mark onto this cell and shows it.
    void setSel(eng::Node* mark);

    KvButton* m_button = nullptr;      // child
    eng::LabelTTF* m_label = nullptr;  // child
    eng::Node* m_checkBox = nullptr;   // child, may be null
    SoldierModel* m_soldier = nullptr; // not owned, may be null
};

} // namespace Korvane
