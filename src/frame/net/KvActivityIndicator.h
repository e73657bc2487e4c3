// The channel's spinner: a square node holding the "ui_loading.png" frame that turns in steps of 30
// degrees every 0.15 s while rotating. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvActivityIndicator : public eng::Node {
public:
    static constexpr float kStepDegrees = 30;
    static constexpr float kStepSeconds = 0.15f;

    static KvActivityIndicator* create(float size);
    bool initWithSize(float size);
    // Restarts the stepped turn, forever.
    void rotation();
};

} // namespace Korvane
