// The pieces the framed windows build alike: the frame centred in the window that holds everything,
// the content node centred in the frame, nine-slice pictures by frame name and the dim cover laid
// behind the frame once the window has popped in. Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>

namespace eng {
class LayerColor;
class Node;
} // namespace eng

namespace Korvane {

class KvStretchableImage;

namespace KvPanelFrame {

// A node of the size, anchored at its centre in the middle of the panel, added to it.
eng::Node* addFrame(eng::Node* panel, const eng::Size& size);
// An empty node of the size, anchored at its centre in the middle of the frame, added to it.
eng::Node* addContent(eng::Node* frame, const eng::Size& size);
// Autoreleased; null when the frame name is null or not cached.
KvStretchableImage* stretched(const char* frameName);
// A black window-sized layer of the opacity centred on the content, behind everything in the frame.
eng::LayerColor* addDimCover(eng::Node* frame, const eng::Node* content, std::uint8_t opacity);

} // namespace KvPanelFrame

} // namespace Korvane
