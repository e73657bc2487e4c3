// A city's owner, selection and capture animation.
#include "world/City.h"

#include "model/UserData.h"
#include "ui/KvCartoon.h"
#include "world/CityObject.h"
#include "world/WorldArt.h"
#include "world/WorldDef.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>

namespace Korvane {

// Keeps one city's owner, selection and capture effect in step with its pictures. setCountry
// stores the owner and repaints flag and area, but leaves the area's colour alone while m_selected
// is set, so setSelected changes that flag before it calls setCountry. captrue adds up to two
// temporary nodes to the layer, and animStopCall ends both, whether the timed action or the
// destructor calls it.
const eng::Color3B City::COUNTRY_COLOR[4] = {{255, 255, 0}, {0, 255, 0}, {255, 0, 0}, {0, 0, 255}};

namespace {

// Null passes through, so a city may lack any picture; drop is the matching release.
template <typename T> T* kept(T* ref) {
    if (ref) ref->retain();
    return ref;
}

// Takes the pointer by reference and nulls it, so a second call does nothing.
template <typename T> void drop(T*& ref) {
    if (ref) ref->release();
    ref = nullptr;
}

// Only 1 to 3 have a banner; for 0 or any other value captrue shows the animation alone.
const char* bannerOf(int country) {
    switch (country) {
    case 1:
        return "wars_take_yang.png";
    case 2:
        return "wars_take_liang.png";
    case 3:
        return "wars_take_yue.png";
    default:
        return nullptr;
    }
}

} // namespace

City::City(const CityInfoFromLocal& info, CityObject* button, eng::Sprite* label, eng::Sprite* area,
           eng::Sprite* flag, eng::Node* layer)
    : m_info(info), m_button(kept(button)), m_label(kept(label)), m_area(kept(area)), m_flag(kept(flag)),
      m_layer(layer) {
    if (m_area) m_area->setColor(WorldDef::AREA_COLOR[0]);
}

City::~City() {
    // The running actions capture this, so they must stop before the city is gone.
    animStopCall();
    drop(m_button);
    drop(m_label);
    drop(m_area);
    drop(m_flag);
}

void City::setCountry(int country) {
    if (country == -1) return;
    m_country = country;
    if (m_flag) WorldArt::showFrame(m_flag, WorldArt::flagFrame(country, true));
    // Owner and flag are already updated here; only the tint is held back. A selected city given
    // country 2 shows flag 2 but keeps its selection colour.
    if (m_selected || country < 0 || country > 3 || !m_area) return;
    m_area->setColor(WorldDef::AREA_COLOR[country]);
}

void City::setSelected(bool flag) {
    m_selected = flag;
    if (m_button) m_button->selected = flag;
    if (flag) {
        const int own = UserData::instance()->getCountry();
        if (m_area && own >= 0 && own <= 3) m_area->setColor(COUNTRY_COLOR[own]);
        if (m_button) m_button->setState(CityObject::Down);
        // Selecting also makes the player's country the owner. m_selected is already true, so the
        // colour set above survives.
        setCountry(own);
        return;
    }
    // With m_selected now false this repaints the area in the stored owner's colour; an owner of
    // -1 leaves it as it is.
    setCountry(m_country);
    if (m_button) m_button->setState(CityObject::Up);
}

void City::captrue(int country) {
    if (isCapturing() || !m_layer || !m_button) return;
    const eng::Point at = m_button->getSprite() ? m_button->getSprite()->getPosition() : eng::Point();
    const eng::Size size = m_button->getContentSize();
    // Centre of the button plus 2: a sprite at x 100 with a button 40 wide gives 122.
    const float x = at.x + size.width * 0.5f + 2;
    if (const char* frame = bannerOf(country)) {
        m_banner = eng::Sprite::createWithSpriteFrameName(frame);
        if (m_banner) {
            m_banner->retain();
            m_banner->setAnchorPoint(eng::Point(0.5f, 0));
            m_banner->setPosition(x, at.y);
            m_layer->addChild(m_banner);
            // Slides down half a button height in 0.6 s and rests 0.4 s, so banner and animation
            // end together after 1 s.
            m_banner->runAction(eng::Sequence::create(
                {eng::MoveTo::create(0.6f, eng::Point(x, at.y - size.height * 0.5f)),
                 eng::DelayTime::create(0.4f), eng::CallFunc::create([this] { animStopCall(); })}));
        }
    }
    m_animation = KvCartoon::create("wars_take", "wars_take", nullptr, 0.083f);
    if (m_animation) {
        m_animation->retain();
        m_animation->setAnchorPoint(eng::Point(0.5f, 0));
        m_animation->setPosition(x, at.y - size.height - 6);
        m_layer->addChild(m_animation);
        m_animation->play(true);
    }
    // Without a banner nothing would end the animation.
    if (m_animation && !m_banner)
        m_animation->runAction(eng::Sequence::create(
            {eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { animStopCall(); })}));
}

void City::animStopCall() {
    if (m_animation) {
        m_animation->stopAllActions();
        // Our own reference keeps the node alive through its removal from the layer; drop lets go
        // of it afterwards.
        m_animation->removeFromParentAndCleanup(true);
        drop(m_animation);
    }
    if (m_banner) {
        m_banner->stopAllActions();
        m_banner->removeFromParentAndCleanup(true);
        drop(m_banner);
    }
}

} // namespace Korvane
