// The bracket's final page: the two finalists' boxes facing each other and the final's marker.
// Main thread only; owned by the bracket panel.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class EndMatchNode : public eng::Node {
public:
    static EndMatchNode* create(const char* textTable);

    KvButton* finalMarker = nullptr; // children
    eng::LabelTTF* leftName = nullptr;
    eng::LabelTTF* rightName = nullptr;
    eng::Node* leftUnknown = nullptr;
    eng::Node* rightUnknown = nullptr;

private:
    bool initWith(const char* textTable);
};

} // namespace Korvane
