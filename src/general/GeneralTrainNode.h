// Page 4 of the generals window, training. Only the page contract for now: the window builds it; the page
// takes no general from the window and its content comes with training. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class GeneralTrainNode : public eng::Node {
public:
    GeneralTrainNode() = default;
    bool init() override { return eng::Node::init(); }
};

} // namespace Korvane
