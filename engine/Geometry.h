// Plain 2-D value types in points: Point, Size, Rect (origin at bottom-left) and AffineTransform
// (x' = a x + c y + tx, y' = b x + d y + ty). Values only; any thread may use them.
#pragma once

#include <cmath>

namespace eng {

// Supplies the vector, rectangle and matrix arithmetic that positions, sizes and hit areas are
// computed with. Rect is built from a Point and a Size and derives its edges on demand, and
// AffineTransform maps all three types. Operations return new values, apart from the compound
// assignments of Point, which change it in place. The == operators compare floats exactly, so
// computed points are better compared with fuzzyEquals().
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Point& operator-=(const Point& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Point& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    bool equals(const Point& o) const { return *this == o; }
    // The variance applies to each axis separately: with a variance of 1, points that differ by
    // (1, 1) still match although they are about 1.41 apart.
    bool fuzzyEquals(const Point& o, float variance) const {
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared with each other.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Point& o) const { return (*this - o).length(); }
    float dot(const Point& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector: (1, 0) cross (0, 1) is 1.
    float cross(const Point& o) const { return x * o.y - y * o.x; }
    // Angle from the x axis in radians.
    float angle() const { return std::atan2(y, x); }
    // A zero vector stays zero.
    Point normalized() const {
        float len = length();
        return len == 0 ? Point() : Point(x / len, y / len);
    }
    Point midpoint(const Point& o) const { return {(x + o.x) / 2, (y + o.y) / 2}; }
    // t is not clamped, so values outside 0 to 1 extrapolate: from x = 0 to x = 10, t = 1.5 gives
    // 15.
    Point lerp(const Point& o, float t) const { return *this + (o - *this) * t; }
    // Rotates about the pivot by the angle in radians, counter-clockwise.
    Point rotatedAround(const Point& pivot, float radians) const {
        // Works on the offset from the pivot and adds the pivot back: (2, 1) about (1, 1) by a
        // quarter turn has the offset (1, 0), which becomes (0, 1), giving about (1, 2).
        Point r = *this - pivot;
        float c = std::cos(radians), s = std::sin(radians);
        return pivot + Point(r.x * c - r.y * s, r.x * s + r.y * c);
    }

    static const Point ZERO;
};

// Negative extents are neither rejected nor corrected, and subtraction can produce them.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

// The edge getters and tests expect a width and height that are not negative. With a negative
// width getMaxX() falls below getMinX(), and containsPoint() is false for every point.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }
    // Edges count as inside.
    bool containsPoint(const Point& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only share an edge do not intersect.
    bool intersectsRect(const Rect& o) const {
        // Looks for a gap on either axis and negates the answer. The <= makes touching edges a
        // gap: x ranges 0 to 10 and 10 to 20 do not intersect.
        return !(getMaxX() <= o.getMinX() || o.getMaxX() <= getMinX() || getMaxY() <= o.getMinY() ||
                 o.getMaxY() <= getMinY());
    }
    // The overlap; a zero rect when they do not intersect.
    Rect intersection(const Rect& o) const;
    Rect unionWithRect(const Rect& o) const;

    static const Rect ZERO;
};

// A 2x2 matrix in a, b, c, d plus an offset in tx, ty; the defaults form the identity.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static constexpr AffineTransform identity() { return {}; }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // A size has no position, so the offset is left out; rotation or mirroring can make the result
    // negative.
    Size apply(const Size& s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    // Each of these applies the new step first, then this transform.
    AffineTransform translated(float x, float y) const {
        // The step runs through the matrix first, so it is measured in local units: under a scale
        // of 2, translated(3, 0) adds 6 to tx.
        return {a, b, c, d, tx + a * x + c * y, ty + b * x + d * y};
    }
    // sx scales the x column (a, b) and sy the y column (c, d). The offset stays, because the
    // local origin does not move.
    AffineTransform scaled(float sx, float sy) const { return {a * sx, b * sx, c * sy, d * sy, tx, ty}; }
    AffineTransform rotated(float radians) const {
        float s = std::sin(radians), co = std::cos(radians);
        // Mixes the two columns by the angle, counter-clockwise for positive radians, about the
        // local origin; the offset is therefore unchanged.
        return {a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty};
    }
    // This transform first, then `then`.
    AffineTransform concat(const AffineTransform& then) const {
        // Order matters: scaling by 2 and then moving by 5 takes x = 1 to 7, while moving first
        // takes it to 12.
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                tx * then.a + ty * then.c + then.tx,
                tx * then.b + ty * then.d + then.ty};
    }
    // A singular transform inverts to the identity.
    AffineTransform inverted() const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

constexpr float kPi = 3.14159265358979323846f;
// The trigonometric methods above take radians, so angles in degrees must pass through here first;
// 90 becomes about 1.5708.
inline float degreesToRadians(float degrees) {
    return degrees * kPi / 180.0f;
}
inline float radiansToDegrees(float radians) {
    return radians * 180.0f / kPi;
}

} // namespace eng
