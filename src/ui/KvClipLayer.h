// A UI layer that draws its children clipped to its own rectangle with the scissor test; children
// wholly outside the box are not drawn at all. A clip layer inside another puts the outer clip box
// back when it is done, so the outer layer's later children stay clipped. Main thread only.
#pragma once

#include "ui/KvUILayer.h"

namespace Korvane {

class KvClipLayer : public KvUILayer {
public:
    // Window-sized until the caller sets another size.
    static KvClipLayer* create();

    void visit() override;

private:
    // Sets the scissor box to the rectangle (layer space, relative to the anchor) in world space;
    // a rectangle whose far corner lies left of or below its origin leaves the box as it was (false).
    bool preVisitWithClippingRect(const eng::Rect& rect);
};

} // namespace Korvane
