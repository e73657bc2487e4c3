// One row of the generals roster: the row button with the general's name and level in the colour of
// its quality. The general is the model's; the row is owned by its list. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralModel;
class KvButton;

class GeneralItem : public eng::Node {
public:
    static GeneralItem* create();
    bool init() override;
    void setRes(GeneralModel* general);

    KvButton* m_button = nullptr;      // child
    GeneralModel* m_general = nullptr; // not owned
    int m_row = 0;
    // 1 for an owned general, 0 for a candidate.
    int m_owned = 1;
    eng::LabelTTF* m_name = nullptr;  // child
    eng::LabelTTF* m_level = nullptr; // child
};

} // namespace Korvane
