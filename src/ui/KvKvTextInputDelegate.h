// What a text input tells its owner (the text field): text changes, the soft keyboard's size and
// input refused at the character limit. Empty defaults.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvKvTextInputDelegate {
public:
    virtual ~KvKvTextInputDelegate() = default;

    virtual void onTextChanged(eng::Node* node) { (void)node; }
    // The keyboard's size; its height is 0 once it has hidden.
    virtual void onBoardSize(const eng::Size& size) { (void)size; }
    virtual void onLimitCount(eng::Node* node) { (void)node; }
};

} // namespace Korvane
