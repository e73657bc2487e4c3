// One entrant's name box in a bracket half: a disabled name button, the name and a hidden support
// mark at the button's left edge. The bracket panel listens to the button. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;

class MatchItem : public eng::Node {
public:
    static constexpr float kWidth = 92;
    static constexpr float kHeight = 20;

    // Null when a picture of the box is missing.
    static MatchItem* create(const char* textTable);

    KvButton* nameButton = nullptr; // children
    eng::LabelTTF* nameLabel = nullptr;
    eng::Node* supportMark = nullptr;

private:
    bool initWith(const char* textTable);
};

} // namespace Korvane
