// Small pieces the item and trade windows share: a sprite of a cached frame that falls back to an
// empty node when the art is missing (so a layout holds without it), an Arial label placed in one
// call, and a window's "com_box.png" body. Each returns an autoreleased node. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

namespace ItemParts {

// A sprite of the frame, or an empty node when the name is empty or the frame is not cached.
eng::Node* frameOrEmpty(const std::string& name);
// An Arial label at `at` with that anchor, added to parent (when given) at z-order z.
eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& at, const eng::Point& anchor, int z = 2);
// The nine-slice "com_box.png" body of a window (a plain node of the size without the frame),
// anchored at its bottom middle at `at` and added to content.
eng::Node* bodyBox(eng::Node* content, const eng::Size& size, const eng::Point& at);

} // namespace ItemParts

} // namespace Korvane
