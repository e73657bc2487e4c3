// What the two waiting overlays (the request channel's and KvHttpWait) are made of: a clear mask the
// size of the window, the spinner at its centre and the text under it, and their place over the running
// scene. Built once into the overlay node that owns them; main thread only.
#pragma once

#include <string>

namespace eng {
class LabelTTF;
class LayerColor;
class Node;
} // namespace eng

namespace Korvane {

class KvActivityIndicator;

struct KvWaitOverlay {
    // Over everything of a scene but the message boxes' band above it.
    static constexpr int kZOrder = 10001;

    // Sizes overlay to the window and adds the mask, the text (the "Loading" text) and the spinner.
    void build(eng::Node* overlay);
    // Puts overlay into the running scene at kZOrder (moving it there from wherever it was) and
    // restarts the spinner.
    void show(eng::Node* overlay);
    // When overlay is not visible: show, make it visible and set the text (null counts as empty).
    void showWait(eng::Node* overlay, const char* text);
    void setText(const std::string& text);

    // Owned by the overlay node as its children.
    eng::LayerColor* mask = nullptr;
    eng::LabelTTF* label = nullptr;
    KvActivityIndicator* indicator = nullptr;
    std::string text;
};

} // namespace Korvane
