// The root of a node tree that the Director runs: window-sized, anchored at its centre and
// positioned by its bottom-left corner, so scene space is window space.
#pragma once

#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace eng
