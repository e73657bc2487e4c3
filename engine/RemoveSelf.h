// Removes the target from its parent, with clean-up unless asked otherwise. Placed last in a
// sequence; the sequence ends with it since the clean-up stops the target's actions.
#pragma once

#include "engine/ActionInstant.h"

namespace eng {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    RemoveSelf* clone() const override { return create(_cleanup); }

protected:
    void execute() override;

private:
    bool _cleanup = true;
};

} // namespace eng
