/*
 * Builds one town entrance from two pictures picked by its id: a button that gives the node its
 * size, and a name plate placed from that size, which is why the button is made first.
 */
#include "home/KvHomeHouse.h"

#include "frame/KvString.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

// The result of init is not checked, so the caller gets a house in every case and has to test
// getButton() and getNameSprite() for null.
KvHomeHouse* KvHomeHouse::create(std::uint8_t id) {
    KvHomeHouse* house = new KvHomeHouse();
    house->init(id);
    house->autorelease();
    return house;
}

bool KvHomeHouse::init(std::uint8_t id) {
    if (!eng::Node::init()) return false;
    m_id = id;
    std::string image = KvString::format("first_house_%d_1.png", id)->getCString();
    m_button = KvButton::buttonWithImages(image.c_str(), image.c_str(), image.c_str(), "com_click.wav");
    if (m_button) {
        setContentSize(m_button->getContentSize());
        m_button->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_button->setPosition(eng::Point(getContentSize().width / 2, getContentSize().height / 2));
        addChild(m_button);
    }
    m_name = KvSprite::spriteWithFrameName(KvString::format("first_house_%d_2.png", id)->getCString());
    if (m_name) {
        m_name->setAnchorPoint(eng::Point(0, 0));
        // The plate overlaps the button's right edge by 15 points: on a button of 100 by 60 its
        // lower left corner is at (85, 30).
        m_name->setPosition(eng::Point(getContentSize().width - 15, getContentSize().height / 2));
        addChild(m_name);
    }
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    return true;
}

} // namespace Korvane
