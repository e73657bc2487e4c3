// The world HUD's timing box.
#include "world/WorldTimeContainer.h"

#include "ui/KvButton.h"
#include "world/WorldArt.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace Korvane {

namespace {
// Arranges a box picture, a caption, a clock and a button supplied by the derived kind around the
// node's origin. initWithButton has to succeed before setCaption or setTime is called, because
// both write to labels that it creates and do not test them.
const eng::Color3B kCaption(240, 167, 40);
const eng::Color3B kTime(243, 234, 160);
} // namespace

bool WorldTimeContainer::initWithButton(KvButton* button) {
    if (!eng::Node::init()) return false;
    if (!button) {
        eng::logWarning("WorldTimeContainer", "the timing box's button has no pictures");
        return false;
    }
    eng::Sprite* box = WorldArt::sprite("wars_home_timing_box.png");
    addChild(box);
    const eng::Size size = box->getContentSize();
    setContentSize(size);
    m_caption = WorldArt::label("", 10, kCaption);
    m_caption->setAnchorPoint(eng::Point(0, 0.5f));
    // Offsets count from the box's centre: with a picture 120 wide the caption starts at -54 and
    // the button's left edge lies at 64, just outside the box.
    m_caption->setPosition(-size.width / 2 + 6, 0);
    addChild(m_caption, 1);
    m_time = WorldArt::label(WorldArt::clock(0), 10, kTime);
    m_time->setPosition(0, 0);
    addChild(m_time, 1);
    m_button = button;
    m_button->setAnchorPoint(eng::Point(0, 0.5f));
    m_button->setPosition(size.width / 2 + 4, 0);
    addChild(m_button, 1);
    return true;
}

void WorldTimeContainer::setCaption(const std::string& text) {
    m_caption->setString(text);
}

void WorldTimeContainer::setTime(int seconds) {
    m_time->setString(WorldArt::clock(seconds));
}

} // namespace Korvane
