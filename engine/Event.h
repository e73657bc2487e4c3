// The event object handed to touch delegates with each touch callback; subclasses add their data.
#pragma once

#include "engine/Ref.h"

namespace eng {

class Event : public Ref {
public:
    ~Event() override = default;
};

} // namespace eng
