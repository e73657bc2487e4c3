// A small picture and a text side by side as one node: the icon at the left edge, the label two
// points to its right, both centred on the node's height; positioned by its centre. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

class KvIconLabel : public eng::Node {
public:
    static constexpr float kGap = 2;

    // Each autoreleased. An icon frame that is not cached gives an empty icon.
    static KvIconLabel* labelWithIcon(const char* iconFrame, const char* text, float fontSize);
    // The number with "%+d" when signed, "%d" otherwise.
    static KvIconLabel* labelWithIconNumber(const char* iconFrame, int number, const char* font,
                                            float fontSize, bool isSigned);
    bool initWithIconTitle(const char* iconFrame, const char* text, const char* font, float fontSize);

    // The label after the icon; the node takes the width of both and the taller height.
    void resize();
    // The layout of every icon label: the icon at the left edge, the label kGap to its right, both
    // centred on the owner, which takes the width of both and the taller height.
    static void layOut(eng::Node* owner, eng::Node* icon, eng::Node* label);
    // Anchors both at their left middle, adds them to the owner and lays them out.
    static void attach(eng::Node* owner, eng::Node* icon, eng::Node* label);
    // A new icon frame; the layout stays as it was.
    void setDisplayFrame(const char* frameName);

    eng::LabelTTF* getLabel() const { return m_label; }
    KvSprite* getIcon() const { return m_icon; }

private:
    KvIconLabel() = default;

    eng::LabelTTF* m_label = nullptr; // child
    KvSprite* m_icon = nullptr;       // child
};

} // namespace Korvane
