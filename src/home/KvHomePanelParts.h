// Small building blocks shared by the home city's building windows (catalogue, info, management):
// table texts, labels in the windows' colours, pictures cached under their owner and a resource's
// icon with its name and amount. Every node returned is autoreleased. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

namespace eng {
class LabelTTF;
class Node;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;
class KvSprite;
struct ResourceModel;

namespace HomePanel {

extern const eng::Color3B kTitleColor; // (240, 167, 40)
extern const eng::Color3B kTextColor;  // (243, 234, 160)

// A text of the "txt_home" table.
const char* homeText(const char* key);
// The pattern with its first "%d" filled in, without handing the pattern to printf.
std::string fillNumber(const char* pattern, long long value);
// The pattern with its first "%s" filled in.
std::string fillText(const char* pattern, const std::string& value);
// "%s: %d" and friends, the two parts joined by the separator.
std::string pair(const char* caption, const std::string& value, const char* separator = ": ");

eng::LabelTTF* label(const std::string& text, float size, const eng::Color3B& color,
                     const eng::Point& anchor = eng::Point(0.5f, 0.5f));
// A sprite of a sheet frame, or of a picture file cached under the owner; null when it is neither.
KvSprite* picture(void* owner, const std::string& name);
// A resource's 60 x 60 picture with, to its right 2 points apart and centred on it, its name and
// "x%d" with the amount (Arial 10). The node's origin is the icon's centre.
eng::Node* resourceEntry(void* owner, const ResourceModel& resource, int amount, const eng::Color3B& color);
// Seconds as "%02d:%02d:%02d".
std::string clockText(long long seconds);

// Tab `index` of a building window's row: the "com_tab_*" pictures titled with the common text,
// anchored at its bottom-left corner at (5 + 70 × index, 250) on the parent; null without pictures.
KvButton* tab(const char* titleKey, int index, KvButtonDelegate* delegate, eng::Node* parent);
// Holds a tab chosen (all three pictures the chosen one) or lets it go back to normal.
void holdTab(KvButton* tab, bool chosen);

} // namespace HomePanel

} // namespace Korvane
