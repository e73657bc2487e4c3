// A sprite shown in part: a radial sweep, clockwise from twelve o'clock about the sprite's centre,
// covering a percentage of the full turn. The covered part is kept as a triangle fan whose
// positions, colours and texture coordinates come from the sprite's quad (so trimmed, flipped and
// rotated frames keep their art); draw records one call with the sprite's texture, blend and
// program, and nothing at 0 percent. Retains its sprite, which is not a child. Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Quad.h"

#include <vector>

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    // Autoreleased; null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    // The content size becomes the sprite's; null is refused.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    // The fan: the centre first, then the rim from twelve o'clock clockwise; empty at 0 percent.
    const std::vector<QuadVertex>& getVertices() const { return _vertices; }

    void draw() override;

private:
    ProgressTimer() = default;
    void updateVertices();
    QuadVertex vertexAt(float x, float y) const;

    Sprite* _sprite = nullptr; // retained
    float _percentage = 0;
    std::vector<QuadVertex> _vertices;
};

} // namespace eng
