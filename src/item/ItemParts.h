// Small pieces the item and trade windows share: a sprite of a cached frame that falls back to an
// empty node when the art is missing (so a layout holds without it), an Arial label placed in one
// call, a tab of a window's tab row and a window's "com_box.png" body. Each returns an autoreleased node.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;

namespace ItemParts {

// A sprite of the frame, or an empty node when the name is empty or the frame is not cached.
eng::Node* frameOrEmpty(const std::string& name);
// An Arial label at `at` with that anchor, added to parent (when given) at z-order z.
eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& at, const eng::Point& anchor, int z = 2);
// Tab `index` of a window's tab row: a titled tab button (up frame `upFrame`, then
// "com_tab_choose.png" and "com_tab_disable.png", sound "com_click.wav") anchored at its bottom left
// at (12 + 65.3 x index, 254), reporting to delegate, added to content at z-order 2; null when it
// cannot be made.
KvButton* tabButton(eng::Node* content, const char* title, int index, KvButtonDelegate* delegate,
                    const char* upFrame);
// The nine-slice "com_box.png" body of a window (a plain node of the size without the frame),
// anchored at its bottom middle at `at` and added to content.
eng::Node* bodyBox(eng::Node* content, const eng::Size& size, const eng::Point& at);

} // namespace ItemParts

} // namespace Korvane
