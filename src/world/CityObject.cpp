// A city button's pictures, states and hit polygon.
#include "world/CityObject.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

namespace Korvane {

namespace {
// Shows one city button through a single sprite whose frame is swapped between three pictures
// named after the button type. init creates the sprite; until it succeeds, showing, placing and
// attaching the button do nothing to the screen. setState records the state and picks the picture,
// and a press also queues clickOver on the sprite to bring the "up" picture back. setPosition
// moves the sprite and the hit corners together, whereas setPt moves only the corners.
constexpr int kOverActionTag = 31;

std::string frameName(const char* format, int type) {
    char name[64];
    std::snprintf(name, sizeof name, format, type);
    return name;
}
} // namespace

CityObject::~CityObject() {
    // A queued clickOver holds this object's pointer, and a parent may keep the sprite alive after
    // the release, so the actions are stopped first.
    if (m_sprite) {
        m_sprite->stopAllActions();
        m_sprite->release();
    }
}

bool CityObject::init(int type) {
    m_up = frameName("城池%d_up.png", type);
    m_down = frameName("城池%d_down.png", type);
    m_over = frameName("城池%d_over.png", type);
    m_sprite = eng::Sprite::createWithSpriteFrameName(m_up);
    if (!m_sprite) {
        eng::logWarning("CityObject", "no picture \"%s\"", m_up.c_str());
        return false;
    }
    m_sprite->retain();
    m_sprite->setAnchorPoint(eng::Point(0, 1));
    return true;
}

void CityObject::show(const std::string& frame) {
    if (!m_sprite) return;
    if (eng::SpriteFrame* f = eng::SpriteFrameCache::instance()->spriteFrameByName(frame))
        m_sprite->setDisplayFrame(f);
}

void CityObject::setState(int state) {
    m_state = state;
    if (state == Up) return show(m_up);
    if (state == Down) return show(m_down);
    // The state is already recorded as Pressed here, even when a selected button keeps its
    // picture.
    if (state != Pressed || selected || !m_sprite) return;
    show(m_over);
    // A second press within kOverTime drops the pending return to "up", so the delay counts from
    // the latest press.
    m_sprite->stopActionByTag(kOverActionTag);
    eng::Sequence* over = eng::Sequence::create(
        {eng::DelayTime::create(kOverTime), eng::CallFunc::create([this] { clickOver(); })});
    over->setTag(kOverActionTag);
    m_sprite->runAction(over);
}

void CityObject::clickOver() {
    if (selected) return;
    m_state = Up;
    show(m_up);
}

void CityObject::setPt(const eng::Point& p) {
    // y grows upwards: a 40 by 30 button at (100, 200) has its bottom-right corner at (140, 170).
    const eng::Size size = getContentSize();
    m_corners[0] = eng::Point(p.x, p.y);
    m_corners[1] = eng::Point(p.x + size.width, p.y);
    m_corners[2] = eng::Point(p.x + size.width, p.y - size.height);
    m_corners[3] = eng::Point(p.x, p.y - size.height);
}

void CityObject::setPosition(const eng::Point& topLeft) {
    setPt(topLeft);
    if (m_sprite) m_sprite->setPosition(topLeft);
}

void CityObject::addChild(eng::Node* parent) {
    if (parent && m_sprite) parent->addChild(m_sprite);
}

eng::Size CityObject::getContentSize() const {
    return m_sprite ? m_sprite->getContentSize() : eng::Size();
}

} // namespace Korvane
