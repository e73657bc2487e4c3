// Makes the target visible.
#pragma once

#include "engine/ActionInstant.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();

    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    // Sequence and Spawn report true if any part does, so this false leaves such a group's answer
    // unchanged.
    bool callsOut() const override { return false; }

protected:
    void execute() override;
};

} // namespace eng
