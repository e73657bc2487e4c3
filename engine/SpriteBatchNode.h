// Draws many sprites of one texture in a single call. Its children must be sprites of the same
// texture; each learns the batch and records no call of its own. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

#include <string>

namespace eng {

class Sprite;
class Texture2D;

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned kDefaultCapacity = 29;

    // Autoreleased; null when the picture cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);

    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;
    bool initWithTexture(Texture2D* texture, unsigned capacity);

    Texture2D* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    unsigned getCapacity() const { return _capacity; }

    // A child that is not a sprite of this batch's texture is refused with a log line.
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void draw() override;

private:
    Texture2D* _texture = nullptr;
    unsigned _capacity = kDefaultCapacity;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
