// One caption cell of the general detail panel: a 75 x 15 node with one label. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class GeneralDetailInfoNode : public eng::Node {
public:
    static GeneralDetailInfoNode* create();
    bool init() override;
    void setArrString(const std::string& text);

    eng::LabelTTF* m_label = nullptr; // child
};

} // namespace Korvane
