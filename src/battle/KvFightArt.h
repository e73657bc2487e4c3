// Pictures of the battle widgets by frame name. A missing frame logs once per call and gives null, so a
// battle with incomplete art still plays. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
}

namespace Korvane {

class KvSprite;

class KvFightArt {
public:
    // The frame as a sprite added to parent at z; null (logged) when the frame is missing.
    static KvSprite* addFrame(eng::Node* parent, const char* frame, const eng::Point& at, int z = 0);
    // The team campaign's dialog: its body a little larger than the page, centred, and its head on the
    // page's top edge.
    static void addDialogFrame(eng::Node* page);
};

} // namespace Korvane
