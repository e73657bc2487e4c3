/*
 * Borrows the shared DrawRecorder between begin() and end(). begin() notes how many calls it holds
 * and resets its transform and cull box; end() moves the calls that came after into _drawn and
 * puts the saved state back. Passes of two textures may nest as long as the inner one ends first,
 * since each mark is an index into the same list.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <cmath>

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* r = new RenderTexture();
    return eng::finishCreate(r, r->initWithWidthAndHeight(width, height));
}

RenderTexture::~RenderTexture() {
    // An open pass is closed so that the recorder gets its transform and cull box back.
    if (_drawing) end();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (!Node::init()) return false;
    float scale = Director::instance()->getContentScaleFactor();
    // Points become pixels, rounded up: 101 points at a scale of 1.5 give 152.
    Texture2D* texture = Texture2D::createWithSize(int(std::ceil(float(width) * scale)),
                                                   int(std::ceil(float(height) * scale)), true);
    if (!texture) {
        logError("RenderTexture", "render texture: cannot make one of %d x %d points", width, height);
        return false;
    }
    _sprite = Sprite::createWithTexture(texture);
    if (!_sprite) return false;
    _sprite->setFlipY(true);
    addChild(_sprite);
    return true;
}

Texture2D* RenderTexture::getTexture() const {
    return _sprite ? _sprite->getTexture() : nullptr;
}

void RenderTexture::begin() {
    if (_drawing) return;
    DrawRecorder& recorder = DrawRecorder::instance();
    _mark = recorder.calls().size();
    _savedTransform = recorder.currentTransform();
    recorder.setCurrentTransform(AffineTransform::identity());
    // The texture is a surface of its own: a clip on the screen says nothing about what lands on it.
    _savedCullOn = recorder.hasCullBox();
    _savedCullBox = recorder.cullBox();
    recorder.setCullBox(false, Rect());
    _drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (!_drawing) return;
    _drawing = false;
    DrawRecorder& recorder = DrawRecorder::instance();
    std::vector<DrawCall> all = recorder.calls();
    recorder.clear();
    // With a mark of 3 and five calls recorded, the first three go back to the frame and the last
    // two go to this texture.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i < _mark)
            recorder.record(all[i]);
        else
            _drawn.push_back(all[i]);
    }
    recorder.setCurrentTransform(_savedTransform);
    recorder.setCullBox(_savedCullOn, _savedCullBox);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    _clearColor = Color4F(r, g, b, a);
    ++_clearCount;
    _drawn.clear();
}

} // namespace eng
