// The rewards column of the union contest's rules window: its title picture, the table picture and
// the six reward texts. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {
struct ContestKind;
}

namespace Korvane {

class BNRwNode : public eng::Node {
public:
    static BNRwNode* create(const eng::Size& size);
    using eng::Node::init;
    virtual bool init(const eng::Size& size);

protected:
    // The column with that contest's reward texts.
    bool initWith(const eng::Size& size, const ContestKind& kind);
};

} // namespace Korvane
