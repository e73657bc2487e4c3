// What the account and registration forms build alike: the window-sized box with its close
// button in the top-right corner, the input box hanging from the top edge, and the 150 x 32 text
// fields without background. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvTextField;

namespace KvAccountFormParts {

// The box and the close button (z-order 10000, the delegate's); the close button is returned.
KvButton* addFrame(eng::Node* form, KvButtonDelegate* delegate);
// "login_Input box.png" anchored at its top centre at the top of the form, or a placeholder of
// the picture's size when the sheet is missing.
eng::Node* addInputBox(eng::Node* form);
// A field at the point, anchored at its left middle, at most maxChars characters.
KvTextField* addField(eng::Node* parent, const eng::Point& at, int maxChars, bool password);
// A picture of the login sheet centred at the point, when the sheet has it.
void addPicture(eng::Node* parent, const char* frame, const eng::Point& at, int z = 0);

} // namespace KvAccountFormParts

} // namespace Korvane
