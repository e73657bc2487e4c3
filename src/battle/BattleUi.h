// Small pieces the battle panels share: the window size, sprites that tolerate missing art, the
// two-part war score line (caption and number) of the panels' headers and the page arrows.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace eng {
class Node;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvColorLabel;
class KvSprite;

namespace BattleUi {

// Met requirements, gains and the war score numbers.
inline constexpr eng::Color3B kGreen(0, 255, 0);

eng::Size win();
// The frame as a sprite added to parent at z; an empty sprite stands in when the frame is missing.
KvSprite* picture(eng::Node* parent, const char* frame, const eng::Point& at, int z = 0);
// The caption of common_CN key in gold followed by the score in the value colour, Arial 10, centred
// at the point; run 1 is the number.
KvColorLabel* scoreLine(eng::Node* parent, const char* key, int score, const eng::Color3B& valueColor,
                        const eng::Point& at, int z);
// "com_vs.png" at the top centre between two "com_sword.png", the right one mirrored.
void versusMarks(eng::Node* parent, int z);
struct ScoreHeader {
    KvColorLabel* ours = nullptr;
    KvColorLabel* enemy = nullptr;
    KvButton* scouts = nullptr;
};
// The player's and the enemy's war score lines either side of the top centre (at z) and the scouts
// button at the right (z 1), 16 and scoutsDrop below the top.
ScoreHeader scoreHeader(eng::Node* parent, KvButtonDelegate* delegate, int ours, int enemy,
                        const eng::Color3B& valueColor, int z, float scoutsDrop);
// A hidden "two_right.png" arrow reporting to the delegate, mirrored when it points back.
KvButton* pageArrow(eng::Node* parent, KvButtonDelegate* delegate, bool flipped, const eng::Point& at, int z);

} // namespace BattleUi
} // namespace Korvane
