// A small picture and a bitmap-font text side by side as one node, laid out as the icon label;
// the text can be lifted by a few points to sit on the icon's line. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelBMFont;
}

namespace Korvane {

class KvSprite;

class KvIconBMPLabel : public eng::Node {
public:
    // Autoreleased. An icon frame that is not cached gives an empty icon; a font that cannot be
    // read an empty text.
    static KvIconBMPLabel* labelWithIconString(const char* iconFrame, const char* text, const char* fontFile);
    bool initWithIconString(const char* iconFrame, const char* text, const char* fontFile);

    void resize();
    // Moves the label up by dy from where the layout put it.
    void setLabelOffsetY(float dy);

    eng::LabelBMFont* getLabel() const { return m_label; }
    KvSprite* getIcon() const { return m_icon; }

private:
    KvIconBMPLabel() = default;

    eng::LabelBMFont* m_label = nullptr; // child
    KvSprite* m_icon = nullptr;          // child
};

} // namespace Korvane
