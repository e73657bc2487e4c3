/*
 * Holds the zero constants and the rectangle and transform operations that are too long to be
 * inline.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace eng {

// The constexpr constructors make these constant-initialised, so static initialisers elsewhere can
// read them.
const Point Point::ZERO;
const Size Size::ZERO;
const Rect Rect::ZERO;

Rect Rect::intersection(const Rect& o) const {
    if (!intersectsRect(o)) return Rect();
    float minX = std::max(getMinX(), o.getMinX());
    float minY = std::max(getMinY(), o.getMinY());
    float maxX = std::min(getMaxX(), o.getMaxX());
    float maxY = std::min(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// An empty rect still counts by its origin: a zero rect joined with (10, 10, 5, 5) gives (0, 0,
// 15, 15).
Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, because rotation or skew can make any of them the extreme one.
    Point corners[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                        apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // Only an exact zero is caught; a tiny determinant yields very large terms.
    if (det == 0) return AffineTransform();
    // For a = 2, d = 4, tx = 6, ty = 8 the determinant is 8 and the result has a = 0.5, d = 0.25,
    // tx = -3, ty = -2.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace eng
