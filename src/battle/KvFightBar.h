// A horizontal bar that fills from its left edge: the picture is cut to the shown percentage of its
// width. Anchor (0.5, 0.5) honoured, as a sprite of the same picture would stand. A missing picture
// still keeps the percentage. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvSprite;

class KvFightBar : public eng::Node {
public:
    // Autoreleased; never null.
    static KvFightBar* create(const char* frame);

    // Held within [0, 100].
    void setPercentage(float percent);
    float getPercentage() const { return m_percent; }
    KvSprite* getSprite() const { return m_sprite; }

private:
    KvFightBar() = default;
    bool initWithFrame(const char* frame);

    KvSprite* m_sprite = nullptr; // child
    float m_percent = 100;
};

} // namespace Korvane
