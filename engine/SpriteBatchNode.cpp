/*
 * Draws its sprites under one recorded call, with the batch's own texture, blend and program. The
 * addChild overloads end in the one with z and tag, which takes only sprites of the same texture
 * and marks them with this batch; Sprite::draw then leaves them alone. The removal methods clear
 * the mark before the base lets the children go.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/DrawRecorder.h"
#include "engine/FinishCreate.h"
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/ShaderCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    Texture2D* texture = TextureCache::instance()->addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    auto* b = new SpriteBatchNode();
    return eng::finishCreate(b, b->initWithTexture(texture, capacity));
}

SpriteBatchNode::~SpriteBatchNode() {
    clearRef(_texture);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
    // Refusing null here is what lets draw use _texture without a check.
    if (!texture || !Node::init()) return false;
    setRef(_texture, texture);
    _capacity = capacity;
    _blendFunc = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                  : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setShaderProgram(ShaderCache::instance()->programForKey(kShaderPositionTextureColor));
    return true;
}

void SpriteBatchNode::addChild(Node* child) {
    if (child) addChild(child, child->getZOrder(), child->getTag());
}

void SpriteBatchNode::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->getTag());
}

void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // A null child fails the cast too, so it gets the warning here, while the shorter overloads
    // ignore it silently.
    if (!sprite || sprite->getTexture() != _texture) {
        logWarning("SpriteBatchNode", "sprite batch: only sprites of the batch's texture can be added");
        return;
    }
    sprite->setBatchNode(this);
    Node::addChild(child, z, tag);
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    if (auto* sprite = dynamic_cast<Sprite*>(child)) {
        // Only a child of this batch loses its mark; a sprite in another batch would otherwise
        // start recording its own draws. The parent is checked before the base call, which
        // detaches the child and may drop its last reference.
        if (sprite->getParent() == this) sprite->setBatchNode(nullptr);
    }
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // Done first, while the children are still listed; a sprite kept alive elsewhere can then draw
    // itself again.
    for (Node* child : getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setBatchNode(nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
}

void SpriteBatchNode::draw() {
    if (getChildrenCount() == 0) return;
    DrawRecorder& recorder = DrawRecorder::instance();
    DrawCall call = recorder.makeCall(this);
    call.textureId = _texture->getName();
    call.blend = _blendFunc;
    if (GLProgram* program = getShaderProgram()) call.programKey = program->getKeyForRecord();
    recorder.record(call);
}

} // namespace eng
