// One notice of the marquee banner: a text (may hold colour mark-up) and the passes it still has to
// scroll. An engine object; `create` hands it back autoreleased.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace Korvane {

class Marquee : public eng::Ref {
public:
    static Marquee* create(const std::string& text, int passes);

    std::string text;
    int passes = 0;
};

} // namespace Korvane
