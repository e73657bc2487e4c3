// The screen the joining and the change-country windows share: the background sized to the window,
// the header, the action button and the three country buttons with their highlights, all in a
// content node centred in the window. Plain pointers to children of the content; main thread only.
#pragma once

#include <array>

namespace eng {
class LayerColor;
class Node;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;
class KvButtonDelegate;

struct CountryJoinArt {
    eng::Node* content = nullptr;
    KvButton* action = nullptr;
    // Country 1, 2 and 3 ("yang", "liang", "yue"), tags 1 to 3.
    std::array<KvButton*, 3> countries{};
    std::array<eng::Sprite*, 3> highlights{};

    // Adds the content node to panel; buttons report to delegate. False when the content cannot be
    // built (a missing button picture).
    bool build(eng::Node* panel, KvButtonDelegate* delegate);
    // Shows the highlight of index 0 to 2 alone; nothing when it already shows or is out of range.
    void resetFlash(int index);
    // The index whose highlight shows, -1 for none.
    int flashed() const;
    // The window-sized dim behind the panel, made into cover once (when it is still null).
    static void addDimCover(eng::Node* panel, eng::LayerColor*& cover);
};

} // namespace Korvane
