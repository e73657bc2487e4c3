/*
 * Fits a design area onto the frame and feeds platform touches into the engine. Both size setters
 * end in updateScale(), which caches the scale per axis, and convertFramePointToDesign() reads
 * that cache, so touches that arrive after a size change are mapped with the new fit. The four
 * touch handlers share one conversion step and then hand the batch to the Director's touch
 * dispatcher.
 */
#include "engine/GLView.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace eng {

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A size that is not positive leaves the previous design size and also the previous policy in
    // force.
    if (width <= 0 || height <= 0) return;
    _designSize = Size(width, height);
    _policy = policy;
    updateScale();
}

Size GLView::getDesignResolutionSize() const {
    return _designSize.width > 0 && _designSize.height > 0 ? _designSize : _frameSize;
}

// With a frame of 1000x600 and a design of 500x400 the axis scales are 2 and 1.5. ExactFit keeps
// both, NoBorder uses 2 on both axes and ShowAll uses 1.5.
void GLView::updateScale() {
    Size design = getDesignResolutionSize();
    if (design.width <= 0 || design.height <= 0 || _frameSize.width <= 0 || _frameSize.height <= 0) {
        // Without a usable size the scales stay at 1, so the conversion never divides by zero.
        _scaleX = _scaleY = 1;
        return;
    }
    _scaleX = _frameSize.width / design.width;
    _scaleY = _frameSize.height / design.height;
    if (_policy == ResolutionPolicy::NoBorder) _scaleX = _scaleY = std::max(_scaleX, _scaleY);
    if (_policy == ResolutionPolicy::ShowAll) _scaleX = _scaleY = std::min(_scaleX, _scaleY);
}

Point GLView::convertFramePointToDesign(float x, float y) const {
    Size design = getDesignResolutionSize();
    // Border policies centre the design area on the frame.
    float offsetX = (_frameSize.width - design.width * _scaleX) / 2;
    // The offset is negative when the design area overhangs the frame. For 1000x600, 500x400 and
    // NoBorder it is (600 - 800) / 2 = -100, so the frame's bottom edge maps to design y = 50.
    float offsetY = (_frameSize.height - design.height * _scaleY) / 2;
    return Point((x - offsetX) / _scaleX, (_frameSize.height - y - offsetY) / _scaleY);
}

namespace {
// Builds one input per index, in the given order; the three arrays must each hold at least count
// entries.
std::vector<TouchInput> inputsFrom(const GLView& view, int count, const int ids[], const float xs[],
                                   const float ys[], double timestamp) {
    std::vector<TouchInput> inputs;
    for (int i = 0; i < count; ++i) {
        TouchInput input;
        input.id = ids[i];
        input.location = view.convertFramePointToDesign(xs[i], ys[i]);
        input.timestamp = timestamp;
        inputs.push_back(input);
    }
    return inputs;
}
} // namespace

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[],
                                double timestamp) {
    Director::instance()->getTouchDispatcher()->handleTouchesBegin(
        inputsFrom(*this, count, ids, xs, ys, timestamp));
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[],
                               double timestamp) {
    Director::instance()->getTouchDispatcher()->handleTouchesMove(
        inputsFrom(*this, count, ids, xs, ys, timestamp));
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[],
                              double timestamp) {
    Director::instance()->getTouchDispatcher()->handleTouchesEnd(
        inputsFrom(*this, count, ids, xs, ys, timestamp));
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[],
                                 double timestamp) {
    Director::instance()->getTouchDispatcher()->handleTouchesCancel(
        inputsFrom(*this, count, ids, xs, ys, timestamp));
}

void GLView::setIMEKeyboardState(bool open) {
    // Repeated requests for the same state are dropped, so the counters count real changes.
    if (open == _keyboardOpen) return;
    _keyboardOpen = open;
    if (open) {
        ++_keyboardOpens;
    } else {
        ++_keyboardCloses;
    }
}

// Assigns over the shared object instead of replacing it, so pointers to the view stay valid; the
// keyboard counters restart at zero too.
void GLView::reset() {
    *this = GLView();
}

} // namespace eng
