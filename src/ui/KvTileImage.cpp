// The tiled image; see KvTileImage.h.
#include "ui/KvTileImage.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/FinishCreate.h"
#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include <algorithm>

namespace Korvane {

KvTileImage* KvTileImage::tileImageWithFrame(const char* name) {
    auto* image = new KvTileImage();
    // A null name skips the init call and counts as a failure, so it ends in the same warning and
    // null result as an unknown frame.
    if (!eng::finishCreate(image, name && image->initWithSpriteFrameName(name))) {
        eng::logWarning("KvTileImage", "tile image: no sprite frame %s", name ? name : "(null)");
        return nullptr;
    }
    image->setAnchorPoint(eng::Point(0.5f, 0.5f));
    // Nearest-texel sampling keeps the edges of neighbouring tiles from being blended into visible
    // lines.
    if (image->getTexture()) image->getTexture()->setAliasTexParameters();
    return image;
}

// Works in pixels by multiplying point sizes with the content scale, so the overlap is exactly one
// pixel. A tile 10 high over a height of 25 gives rows at 0, 9 and 18, the last one 7 high.
std::vector<eng::Rect> KvTileImage::tileRects() const {
    std::vector<eng::Rect> tiles;
    const float scale = eng::Director::instance()->getContentScaleFactor();
    const float width = getOriginContentSize().width * scale;
    const float height = getOriginContentSize().height * scale;
    const float tileW = getTextureRect().size.width * scale;
    const float tileH = getTextureRect().size.height * scale;
    // A tile of less than two pixels would never advance the overlapping rows.
    if (tileW <= 0 || tileH <= 1 || width <= 0 || height <= 0) return tiles;
    for (float x = 0; x < width; x += tileW) {
        float w = std::min(tileW, width - x);
        for (float y = 0; y < height;) {
            float h = std::min(tileH, height - y);
            tiles.push_back(eng::Rect(x, y, w, h));
            // Ends the column once the top is reached. Without it y would settle one pixel below
            // the top, where h is 1 and the step is 0, and the loop would never finish.
            if (y + h >= height) break;
            y += h - 1;
        }
    }
    return tiles;
}

void KvTileImage::draw() {
    eng::DrawRecorder& recorder = eng::DrawRecorder::instance();
    const float scale = eng::Director::instance()->getContentScaleFactor();
    for (const eng::Rect& tile : tileRects()) {
        eng::DrawCall call = recorder.makeCall(this);
        call.textureId = getTexture() ? getTexture()->getName() : 0;
        call.blend = getBlendFunc();
        if (eng::GLProgram* program = getShaderProgram()) call.programKey = program->getKeyForRecord();
        // The rectangles are in pixels but the transform is in points, hence the division by the
        // scale.
        call.transform = call.transform.translated(tile.origin.x / scale, tile.origin.y / scale);
        recorder.record(call);
    }
}

} // namespace Korvane
