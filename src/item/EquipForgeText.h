// What the forging screens share: their text table, labels and pictures placed in one call, the box
// that says a reply lacked its member, and colours given as 0xRRGGBB. Main thread only.
#pragma once

#include "item/ItemParts.h"

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class Equip;

namespace EquipForgeText {

constexpr const char* kTable = "pack_CN.json";
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kValue(243, 234, 160);
const eng::Color3B kHeading(166, 166, 166);
const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kRed(255, 0, 0);
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kYellow(255, 255, 0);

// A "pack_CN.json" text; "" when the key is missing.
const char* text(const char* key);
eng::Color3B rgb(int color);
// The colour of a quality in one of the two quality tables (out of range reads as entry 0).
eng::Color3B qualityColor(int quality);
eng::Color3B generalColor(int quality);
// An Arial label added to parent at z 2.
using ItemParts::label;
// The sprite of a frame at a point (an empty node where the frame is missing, so the layout holds),
// added to parent at z 0 when one is given.
eng::Node* sprite(eng::Node* parent, const char* frame, const eng::Point& at);
// The modal "CURLE_BADDATA" box with "Ok", titled by a "pack_CN.json" key (or "tip" of the common
// table when titleKey is null), after a log line naming the member.
void showBadData(const char* tag, const char* member, const char* titleKey);
// The piece the equipment model holds under that piece id, or null.
Equip* piece(int pieceId);

} // namespace EquipForgeText

} // namespace Korvane
