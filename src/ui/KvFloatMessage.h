// Feedback that needs no answer and floats away: a text, a picture or a coloured sentence that
// pops up at a widget or a point in the running scene (z-order 10000), grows briefly, rises, fades
// and removes itself. Each message stands on its own and takes no touches. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <cstdint>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

enum KvFloatMessageType : std::int32_t {
    KvFloatMessageText = 0,
    KvFloatMessagePicture = 1, // the text names a sprite frame
};

// Where showFloatMessageEx puts a message against the node: above it, at its middle, at its base.
enum KvFloatMessagePosition : std::int32_t {
    KvFloatMessageAbove = 0,
    KvFloatMessageMiddle = 1,
    KvFloatMessageBase = 2,
};

class KvFloatMessage : public eng::Node {
public:
    static constexpr int kZOrder = 10000;

    // Each returns the new message, owned by the running scene, or null without a running scene.
    static KvFloatMessage* showFloatMessage(KvFloatMessageType type, const char* text, eng::Node* node);
    static KvFloatMessage* showFloatMessage(KvFloatMessageType type, const char* text,
                                            const eng::Point& point);
    static KvFloatMessage* showFloatMessageEx(eng::Node* node, const char* text, int fontSize,
                                              const eng::Color3B& color, KvFloatMessagePosition position);
    static KvFloatMessage* showFloatMessageEx(const eng::Point& point, const char* text, int fontSize,
                                              const eng::Color3B& color);
    // The text may hold colour mark-up.
    static KvFloatMessage* showFloatMessageColorEx(const eng::Point& point, const char* text, int fontSize,
                                                   const eng::Color3B& color);

    eng::LabelTTF* getLabel() const { return m_label; }
    KvSprite* getPicture() const { return m_picture; }

private:
    static KvFloatMessage* make();
    // A label centred in a box of the text's byte length times unit wide.
    void setText(const char* text, int fontSize, float unit, const eng::Color3B& color);
    // Adds the message at the point and starts its pop and rise.
    static KvFloatMessage* launch(KvFloatMessage* message, const eng::Point& point, float scale, float grow,
                                  float growTime, float riseTime);

    eng::LabelTTF* m_label = nullptr; // child
    KvSprite* m_picture = nullptr;    // child
};

} // namespace Korvane
