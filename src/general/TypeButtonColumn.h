// The column of three type buttons at the left of the barracks tabs and of the skill tab, with the
// selection picture under the chosen type. Not a node: the tab holds it and its pieces live in the
// parent it was built in. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;

class TypeButtonColumn {
public:
    // Three "<kind>_btn_<type>.png" buttons (z 1) at x 40 and the heights given, reporting to the
    // delegate, with the selection frame (z 0) on the first; false when a button cannot be built.
    bool build(eng::Node* parent, const char* kind, const char* selectionFrame, const float (&ys)[3],
               KvButtonDelegate* delegate);
    // The type (1 to 3) of that button, the selection moved onto it; 0 for any other button.
    int press(KvButton* button);

    KvButton* button(int k) const { return k >= 0 && k < 3 ? m_buttons[k] : nullptr; }
    eng::Node* selection() const { return m_selection; }

private:
    eng::Node* m_selection = nullptr; // child of the parent, may be null
    KvButton* m_buttons[3] = {nullptr, nullptr, nullptr};
    eng::Point m_places[3];
};

} // namespace Korvane
