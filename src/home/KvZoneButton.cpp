// A zone button.
#include "home/KvZoneButton.h"

#include "frame/KvColors.h"
#include "frame/KvTextManage.h"
#include "home/ZoneInfo.h"
#include "ui/KvButton.h"

#include "engine/LabelTTF.h"

#include <cstdio>
#include <string>

namespace Korvane {

namespace {} // namespace

// Builds a tappable face with two text lines over it, filled from a zone record that the caller
// must keep alive. The children are made in init and the delegate is set only after that succeeds,
// so a failed node is deleted and null returned. setInfo can run again for another zone; it writes
// both texts and ends in setSel, which picks the face from the selection and the stored zone.
KvZoneButton* KvZoneButton::create(KvButtonDelegate* delegate) {
    auto* node = new KvZoneButton();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->m_button->m_delegate = delegate;
    node->autorelease();
    return node;
}

bool KvZoneButton::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("set_zonebtn.png", "set_zonebtn_sel.png", "set_zonebtn.png",
                                          "com_click.wav");
    if (!m_button) return false;
    eng::Size size = m_button->getContentSize();
    // A button that reports no width is laid out as 98 by 42, so the labels and the owner's
    // spacing still have a size to work from.
    if (size.width <= 0) size = eng::Size(98, 42);
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_button);
    m_number = eng::LabelTTF::create("", "Arial", 10);
    m_number->setColor(kColorGold);
    m_number->setPosition(eng::Point(size.width / 2, 29));
    addChild(m_number);
    m_name = eng::LabelTTF::create("", "Arial", 12);
    m_name->setColor(kColorPale);
    m_name->setPosition(eng::Point(size.width / 2, 12));
    addChild(m_name);
    return true;
}

void KvZoneButton::setInfo(ZoneInfo* zone) {
    m_zone = zone;
    if (!zone) return;
    // The table's text carries one number; it is never used as a format with server text.
    std::string number = commonText("setpanel_zone");
    std::size_t at = number.find("%d");
    if (at != std::string::npos) number.replace(at, 2, std::to_string(zone->id));
    m_number->setString(number);
    static const char* const kStatus[] = {"zone_2", "zone_3", "zone_4", "zone_5", "zone_6"};
    std::string name = zone->name;
    // Status 1 to 5 picks entry 0 to 4, so status 3 appends the text of "zone_4". Other values
    // leave the bare name and never index outside the table.
    if (zone->status >= 1 && zone->status <= 5) name += commonText(kStatus[zone->status - 1]);
    m_name->setString(name);
    setSel(false);
}

void KvZoneButton::setSel(bool selected) {
    m_selected = selected;
    if (selected) {
        m_button->changImages("set_zonebtn_sel.png", "set_zonebtn_sel.png", "set_zonebtn_sel.png", false);
        return;
    }
    const char* up = m_zone && m_zone->lastUsed ? "set_zonebtn_me.png" : "set_zonebtn.png";
    m_button->changImages(up, "set_zonebtn_sel.png", up, false);
}

} // namespace Korvane
