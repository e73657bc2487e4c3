// A sprite that repeats its frame over its content size: column by column and row by row from the
// bottom, the last column and row cut to what remains, each new row starting one pixel below the
// top of the row before (rows overlap by a pixel so no seam shows). Main thread only.
#pragma once

#include "ui/KvSprite.h"

#include "engine/Geometry.h"

#include <vector>

namespace Korvane {

class KvTileImage : public KvSprite {
public:
    // Autoreleased; null when the frame is not in the sprite-frame cache.
    static KvTileImage* tileImageWithFrame(const char* name);

    // The tiles of one draw in pixels, origin at the bottom left of the content.
    std::vector<eng::Rect> tileRects() const;
    // One recorded call per tile.
    void draw() override;
};

} // namespace Korvane
