// One line of a shadowed colour label: the same line as a colour label's, its runs shadowed labels.
// Main thread only.
#pragma once

#include "ui/KvColorLabelLine.h"

namespace Korvane {

class KvColorShadowLabelLine : public KvColorLabelLine {
public:
    // Autoreleased.
    static KvColorShadowLabelLine* create(float spacing);

private:
    KvColorShadowLabelLine() = default;
};

} // namespace Korvane
