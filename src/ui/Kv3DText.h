// A number picker's tile: a text drawn three times, one point apart, in a light, a dark and its own
// colour for a raised look, or a picture. Selected it is drawn at 1.5 times its size; locked it is
// drawn in the locked colours. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

class Kv3DText : public eng::Node {
public:
    static constexpr float kSelectedScale = 1.5f;
    static const eng::Color3B kDark;

    // Autoreleased; null when init fails.
    static Kv3DText* create(const eng::Size& size, float fontSize);
    static Kv3DText* create(const eng::Size& size, const char* frameName);

    using eng::Node::init;
    // The text form: three empty labels.
    virtual bool init(const eng::Size& size, float fontSize);
    // The picture form: the frame centred; false when the frame is not cached.
    virtual bool init(const eng::Size& size, const char* frameName);

    // Only the text form has labels to set.
    void setText(const char* text);
    void setSel(bool selected);
    void setLock(bool locked);
    void setColor(const eng::Color3B& color);

    const std::string& getText() const { return m_text; }
    const eng::Color3B& getOwnColor() const { return m_color; }
    eng::LabelTTF* getFrontLabel() const { return m_front; }
    eng::LabelTTF* getDarkLabel() const { return m_dark; }
    eng::LabelTTF* getLightLabel() const { return m_light; }
    KvSprite* getPicture() const { return m_picture; }

protected:
    Kv3DText() = default;

private:
    eng::Color3B m_color = eng::Color3B(197, 178, 158);
    eng::LabelTTF* m_front = nullptr; // child
    eng::LabelTTF* m_dark = nullptr;  // child
    eng::LabelTTF* m_light = nullptr; // child
    std::string m_text;
    KvSprite* m_picture = nullptr; // child, picture form only
};

} // namespace Korvane
