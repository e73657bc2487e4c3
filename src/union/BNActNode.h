// The rules column of the union contest's rules window: its title picture and the rules text.
// Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {
struct ContestKind;
}

namespace Korvane {

class BNActNode : public eng::Node {
public:
    static BNActNode* create(const eng::Size& size);
    using eng::Node::init;
    virtual bool init(const eng::Size& size);

protected:
    // The column with that contest's rules text.
    bool initWith(const eng::Size& size, const ContestKind& kind);
};

} // namespace Korvane
