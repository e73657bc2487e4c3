/*
 * Builds a triangle fan covering the swept part of a sprite's quad and records it as a draw call.
 * A new sprite or percentage rebuilds the fan through updateVertices, which picks positions on the
 * rect and has vertexAt interpolate colour and texture coordinates for each. draw rebuilds it once
 * more, because the quad belongs to the sprite and can change without the timer being told.
 */
#include "engine/ProgressTimer.h"

#include "engine/DrawRecorder.h"
#include "engine/FinishCreate.h"
#include "engine/GLProgram.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kTurn = 6.28318530718f;

// Clockwise angle from twelve o'clock of (dx, dy), in 0..2pi.
float clockAngle(float dx, float dy) {
    // The arguments are swapped from the usual atan2(y, x), which puts zero at twelve o'clock and
    // makes angles grow clockwise: (1, 0) gives a quarter turn.
    float a = std::atan2(dx, dy);
    return a < 0 ? a + kTurn : a;
}

std::uint8_t mix(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, float s, float t) {
    const float v = a * (1 - s) * (1 - t) + b * s * (1 - t) + c * (1 - s) * t + d * s * t;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    return eng::finishCreate(timer, timer->initWithSprite(sprite));
}

ProgressTimer::~ProgressTimer() {
    clearRef(_sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite || sprite == _sprite) return;
    // setRef retains the sprite, and the destructor's clearRef gives that ownership back.
    setRef(_sprite, sprite);
    setContentSize(sprite->getContentSize());
    updateVertices();
}

void ProgressTimer::setPercentage(float percentage) {
    const float clamped = std::clamp(percentage, 0.0f, 100.0f);
    if (clamped == _percentage) return;
    _percentage = clamped;
    updateVertices();
}

// Bilinear in the quad's corners, so every frame layout maps as the sprite draws it.
QuadVertex ProgressTimer::vertexAt(float x, float y) const {
    const Quad& q = _sprite->getQuad();
    const float w = q.tr.x - q.bl.x;
    const float h = q.tr.y - q.bl.y;
    // s and t are the point's fractions across and up the quad; a quad without width or height
    // uses 0 instead of dividing by zero.
    const float s = w != 0 ? (x - q.bl.x) / w : 0;
    const float t = h != 0 ? (y - q.bl.y) / h : 0;
    QuadVertex v;
    v.x = x;
    v.y = y;
    v.z = q.bl.z;
    auto blend = [&](float bl, float br, float tl, float tr) {
        return bl * (1 - s) * (1 - t) + br * s * (1 - t) + tl * (1 - s) * t + tr * s * t;
    };
    v.u = blend(q.bl.u, q.br.u, q.tl.u, q.tr.u);
    v.v = blend(q.bl.v, q.br.v, q.tl.v, q.tr.v);
    v.color = Color4B(mix(q.bl.color.r, q.br.color.r, q.tl.color.r, q.tr.color.r, s, t),
                      mix(q.bl.color.g, q.br.color.g, q.tl.color.g, q.tr.color.g, s, t),
                      mix(q.bl.color.b, q.br.color.b, q.tl.color.b, q.tr.color.b, s, t),
                      mix(q.bl.color.a, q.br.color.a, q.tl.color.a, q.tr.color.a, s, t));
    return v;
}

void ProgressTimer::updateVertices() {
    _vertices.clear();
    if (!_sprite || _percentage <= 0) return;
    const Quad& q = _sprite->getQuad();
    const float x0 = q.bl.x, y0 = q.bl.y, x1 = q.tr.x, y1 = q.tr.y;
    if (x1 <= x0 || y1 <= y0) return;
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const float sweep = _percentage / 100 * kTurn;

    // For a 100 by 100 rect at the origin and 25 percent, the fan is (50, 50), (50, 100), the
    // passed corner (100, 100) and the ray's exit at (100, 50).
    _vertices.push_back(vertexAt(mx, my));
    _vertices.push_back(vertexAt(mx, y1));
    // The corners the sweep has passed, clockwise from top right.
    const Point corners[] = {Point(x1, y1), Point(x1, y0), Point(x0, y0), Point(x0, y1)};
    for (const Point& c : corners) {
        // The comparison is strict, so a corner lying exactly on the ray is left to the exit point
        // and not added twice.
        if (clockAngle(c.x - mx, c.y - my) < sweep) _vertices.push_back(vertexAt(c.x, c.y));
    }
    // At a full turn all four corners are in, and repeating the twelve o'clock point closes the
    // fan.
    if (_percentage >= 100) {
        _vertices.push_back(vertexAt(mx, y1));
        return;
    }
    // Where the sweep's ray leaves the rect.
    const float dx = std::sin(sweep), dy = std::cos(sweep);
    // The longer side exceeds the distance from the centre to any corner, so it is only an upper
    // bound; the nearest edge the ray heads for then shortens it. The thresholds skip edges nearly
    // parallel to the ray, where the division would blow up.
    float reach = std::max(x1 - x0, y1 - y0);
    if (dx > 1e-6f) reach = std::min(reach, (x1 - mx) / dx);
    if (dx < -1e-6f) reach = std::min(reach, (x0 - mx) / dx);
    if (dy > 1e-6f) reach = std::min(reach, (y1 - my) / dy);
    if (dy < -1e-6f) reach = std::min(reach, (y0 - my) / dy);
    // Clamping removes rounding overshoot, so the point stays on the rect.
    _vertices.push_back(vertexAt(std::clamp(mx + dx * reach, x0, x1), std::clamp(my + dy * reach, y0, y1)));
}

void ProgressTimer::draw() {
    if (!_sprite || _vertices.size() < 3) return;
    // The sprite's colour may have changed since the fan was made.
    updateVertices();
    DrawRecorder& recorder = DrawRecorder::instance();
    DrawCall call = recorder.makeCall(this);
    call.textureId = _sprite->getTexture() ? _sprite->getTexture()->getName() : 0;
    call.blend = _sprite->getBlendFunc();
    if (GLProgram* program = _sprite->getShaderProgram()) {
        program->use();
        call.programKey = program->getKeyForRecord();
    }
    recorder.record(call);
}

} // namespace eng
