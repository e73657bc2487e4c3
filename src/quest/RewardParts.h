// Small pieces the event and reward windows share: their text tables, pictures that fall back to an
// empty node when the art is missing (so a layout holds without it), plain labels, numbers put into
// table texts without handing those texts to printf, and the bad-data box. Main thread only.
#pragma once

#include "model/ItemInfo.h"

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvSprite;
class KvString;

namespace RewardParts {

extern const char* const kActivityTable;  // "activity_CN.json"
extern const char* const kLoginGiftTable; // "logingift_CN.json"

// The text of a key of "activity_CN.json", "logingift_CN.json" or "common_CN.json"; never null.
const char* activityText(const char* key);
const char* loginGiftText(const char* key);
const char* common(const char* key);

// A sprite of the cached frame, or an empty sprite when the frame is not cached. Autoreleased.
KvSprite* frameSprite(const char* frameName);
// A sprite of the picture file, else of the frame of that name, else null. Autoreleased.
KvSprite* pictureSprite(const std::string& name);
// A nine-slice box of the frame (or a plain node of the size without it). Autoreleased.
eng::Node* box(const char* frameName, const eng::Size& size, const eng::Point& anchor);
// An "Arial" label. Autoreleased.
eng::LabelTTF* label(const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& anchor);

// The pattern with its first "%d" (or "%s" for withText) replaced; the value appended when the
// pattern has none.
std::string withNumber(const char* pattern, int value);
std::string withText(const char* pattern, const std::string& value);

// Items of a reply member that is an array of [type, id, count] arrays; a ragged entry is skipped
// with a log line. One [type, id, count] array alone reads as one item.
std::vector<ItemInfo> itemTriples(const KvString* text);
bool itemTriple(const KvString* text, ItemInfo& out);
// One line per item: the count and the item's name ("%d%s"), joined by "\n".
std::string gainLines(const std::vector<ItemInfo>& items);

// The modal box of a reply without its member: "CURLE_BADDATA", one "Ok" button and the title
// "tip", at z-order 10002.
void showBadDataDialog();
// The message box form of the same: "CURLE_BADDATA" titled "OpErr".
void showBadDataBox();

// Colours of these windows.
constexpr eng::Color3B kGold(240, 167, 40);
constexpr eng::Color3B kPale(243, 234, 160);
constexpr eng::Color3B kYellow(255, 255, 0);

} // namespace RewardParts

} // namespace Korvane
