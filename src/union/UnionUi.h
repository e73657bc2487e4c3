// What every union window repeats: texts of the union table, country names, labels, block titles,
// page arrows, the bad-reply box, the experience bar rule, list rows placed from the top and the
// member object of a reply. Stateless; main thread only.
#pragma once

#include "engine/Geometry.h"
#include "model/UnionVipInfo.h"

#include "engine/Color.h"

#include <string>

namespace eng {
class Dictionary;
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvButton;

class UnionUi {
public:
    static constexpr eng::Color3B kCaption = eng::Color3B(240, 167, 40);
    static constexpr eng::Color3B kValue = eng::Color3B(243, 234, 160);
    static constexpr eng::Color3B kGrey = eng::Color3B(166, 166, 166);

    // The text of "union_CN.json", the key itself when the table lacks it.
    static const char* text(const char* key);
    // A key of the union table whose text holds one number ("%d"); the text as it stands otherwise.
    static std::string withNumber(const char* key, int value);
    // A key whose text holds one "%s": the value goes in as data, never as a format.
    static std::string withText(const char* key, const std::string& value);
    // An Arial label added to parent (when given), anchored and placed as told.
    static eng::LabelTTF* label(eng::Node* parent, const std::string& text, float size,
                                const eng::Color3B& color, const eng::Point& anchor, const eng::Point& at);
    // The name of a country of "world_CN.json", "union_26" for none (0).
    static std::string countryName(int country);
    // The title picture of an information block at its top middle, the divider 10 below it.
    static void blockTitle(eng::Node* block, const std::string& picture);
    // A page arrow of the union windows: "sale_add.png" at (12, 144), or mirrored at (w - 12, 144) for
    // the next page; not yet added.
    static KvButton* pageArrow(bool next, float w);
    // The box every union window shows for a reply that lacks its member.
    static void badData(const char* titleKey = "tip");
    // Sizes a bar's fill: the fraction current / need clamped to 0..1, full when need is 0 or less.
    // Returns the width the fill now covers.
    static float bar(eng::Node* fill, float fullWidth, int current, int need);
    // The object member of a reply, tried as given and then lower-cased; null when absent.
    static eng::Dictionary* member(const eng::Dictionary* reply, const char* key);
    // Places row i of rows rowHeight apart in a scroll layer's content, which measures from its top.
    static void placeRow(eng::Node* row, int i, float rowHeight);
    // A sprite of a cached frame, or an empty node of no size when the frame is missing.
    static eng::Node* sprite(const std::string& frame);
    // Caches a single-frame picture under owner and makes its sprite (an empty node without it).
    static eng::Node* picture(void* owner, const std::string& file);
    // True when the signet sheet's row (as the model copied it) is really the row of that level.
    static bool hasVipRow(int level, const UnionVipInfo& row);
    // The text trimmed of spaces, tabs and line ends at both ends.
    static std::string trim(const std::string& text);
};

} // namespace Korvane
