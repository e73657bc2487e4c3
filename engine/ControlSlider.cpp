/*
 * Builds a horizontal slider from three sprites and turns touches into a value between two limits.
 * A touch goes through valueAt to setValue, which clamps, lays out the sprites and then reports a
 * change. Changing a limit takes the same path, so it can also trigger the callback.
 */
#include "engine/ControlSlider.h"

#include "engine/FinishCreate.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <algorithm>

namespace eng {

ControlSlider* ControlSlider::create(const std::string& trackFrame, const std::string& fillFrame,
                                     const std::string& thumbFrame) {
    auto* slider = new ControlSlider();
    return finishCreate(slider, slider->initWithFrames(trackFrame, fillFrame, thumbFrame));
}

bool ControlSlider::initWithFrames(const std::string& trackFrame, const std::string& fillFrame,
                                   const std::string& thumbFrame) {
    if (!Layer::init()) return false;
    _track = Sprite::createWithSpriteFrameName(trackFrame);
    _fill = Sprite::createWithSpriteFrameName(fillFrame);
    _thumb = Sprite::createWithSpriteFrameName(thumbFrame);
    if (!_track || !_fill || !_thumb) return false;
    const Size track = _track->getContentSize();
    const Size thumb = _thumb->getContentSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    // The taller of track and thumb sets the height, which is also the height of the touch area.
    setContentSize(Size(track.width, std::max(track.height, thumb.height)));
    const float middle = getContentSize().height / 2;
    _track->setAnchorPoint(Point(0, 0.5f));
    _track->setPosition(Point(0, middle));
    // Anchored at its left edge, so scaling in layout grows the fill rightwards from the track's
    // start.
    _fill->setAnchorPoint(Point(0, 0.5f));
    _fill->setPosition(Point(0, middle));
    _thumb->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(_track, 0);
    addChild(_fill, 1);
    addChild(_thumb, 2);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    layout();
    return true;
}

// A minimum above the maximum pulls the maximum up: 0 to 10 with a new minimum of 20 becomes 20 to
// 20.
void ControlSlider::setMinimumValue(float minimum) {
    _minimum = minimum;
    if (_maximum < _minimum) _maximum = _minimum;
    setValue(_value);
    layout();
}

// Here the minimum wins: with a minimum of 5, asking for 3 sets 5.
void ControlSlider::setMaximumValue(float maximum) {
    _maximum = std::max(maximum, _minimum);
    setValue(_value);
    layout();
}

void ControlSlider::setValue(float value) {
    const float clamped = std::min(std::max(value, _minimum), _maximum);
    // The limits may have moved though the value did not, so the sprites are still laid out, but
    // no change is reported.
    if (clamped == _value) {
        layout();
        return;
    }
    _value = clamped;
    layout();
    // Called last, so the handler sees the new value and layout, and setting the same value again
    // does not recurse.
    if (onValueChanged) onValueChanged(this, _value);
}

void ControlSlider::layout() {
    if (!_track) return;
    const float width = _track->getContentSize().width;
    const float span = _maximum - _minimum;
    // Equal limits give 0 instead of a division by zero. For 0 to 10 at 2.5 on a track 200 wide,
    // the share is 0.25 and the thumb sits at 50.
    const float share = span > 0 ? (_value - _minimum) / span : 0;
    const float fillWidth = _fill->getContentSize().width;
    _fill->setScaleX(fillWidth > 0 ? width * share / fillWidth : 0);
    _thumb->setPosition(Point(width * share, getContentSize().height / 2));
}

// The inverse of layout: on a range of 10 to 20, a touch at 50 of 200 gives 12.5. Touches past
// either end give that limit.
float ControlSlider::valueAt(const Point& world) const {
    const float width = _track->getContentSize().width;
    const float x = convertToNodeSpace(world).x;
    const float share = width > 0 ? std::min(std::max(x / width, 0.0f), 1.0f) : 0;
    return _minimum + share * (_maximum - _minimum);
}

bool ControlSlider::touchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!_enabled || !isVisible() || !touch) return false;
    const Point local = convertToNodeSpace(touch->getLocation());
    const Size size = getContentSize();
    // At either limit half the thumb hangs over the track's end, and that half must be touchable
    // too.
    const float slack = _thumb->getContentSize().width / 2;
    if (local.x < -slack || local.x > size.width + slack || local.y < 0 || local.y > size.height)
        return false;
    _dragging = true;
    setValue(valueAt(touch->getLocation()));
    return true;
}

void ControlSlider::touchMoved(Touch* touch, Event* event) {
    (void)event;
    if (_dragging && touch) setValue(valueAt(touch->getLocation()));
}

void ControlSlider::touchEnded(Touch* touch, Event* event) {
    // The final position is applied before the flag is cleared, because touchMoved ignores touches
    // when not dragging.
    touchMoved(touch, event);
    _dragging = false;
}

void ControlSlider::touchCancelled(Touch* touch, Event* event) {
    (void)touch, (void)event;
    // The value reached so far stays; the cancelled touch's last position is not applied.
    _dragging = false;
}

} // namespace eng
