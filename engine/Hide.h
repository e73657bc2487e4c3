// Makes the target invisible.
#pragma once

#include "engine/ActionInstant.h"

namespace eng {

// An instant action with no parameters of its own, so cloning just creates a fresh instance.
class Hide : public ActionInstant {
public:
    static Hide* create();

    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    bool callsOut() const override { return false; }

protected:
    void execute() override;
};

} // namespace eng
