// A texture that nodes are drawn into. Between begin and end, the draws that visits make go to the
// texture instead of the frame: they are kept as this texture's calls (until the next clear) and
// taken out of the frame's list. Its sprite, a child flipped vertically as render targets are
// stored, shows the texture in the scene. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/DrawRecorder.h"
#include "engine/Node.h"

#include <vector>

namespace eng {

class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    // Size in points; autoreleased; null for a non-positive size.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height);

    void begin();
    // Clears to the colour, then begins.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Forgets what was drawn and fills the texture with the colour.
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return _drawing; }

    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const;
    const Color4F& getClearColor() const { return _clearColor; }
    unsigned getClearCount() const { return _clearCount; }
    // What was drawn into the texture since it was last cleared.
    const std::vector<DrawCall>& getDrawnCalls() const { return _drawn; }

private:
    RenderTexture() = default;

    Sprite* _sprite = nullptr; // child
    bool _drawing = false;
    std::size_t _mark = 0;
    AffineTransform _savedTransform;
    bool _savedCullOn = false;
    Rect _savedCullBox;
    Color4F _clearColor;
    unsigned _clearCount = 0;
    std::vector<DrawCall> _drawn;
};

} // namespace eng
