// What the account and registration forms build alike: the window-sized box, the input box
// hanging from the top edge, and the 150 x 32 text fields without background. Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace eng {
class Node;
}

namespace Korvane {

class KvTextField;

namespace KvAccountFormParts {

// The window-sized box behind the form.
void addFrame(eng::Node* form);
// The close button's top right corner: 6 and 4 points in from the form's.
eng::Point closeCorner(eng::Node* form);
// "login_Input box.png" anchored at its top centre at the top of the form, or a placeholder of
// the picture's size when the sheet is missing.
eng::Node* addInputBox(eng::Node* form);
// A field at the point, anchored at its left middle, at most maxChars characters.
KvTextField* addField(eng::Node* parent, const eng::Point& at, int maxChars, bool password);
// A picture of the login sheet centred at the point, when the sheet has it.
void addPicture(eng::Node* parent, const char* frame, const eng::Point& at, int z = 0);
// What the player typed into the field, without leading and trailing spaces; empty without a field.
std::string trimmedText(const KvTextField* field);

} // namespace KvAccountFormParts

} // namespace Korvane
