// The tip of one war prop.
#include "world/CountryPropTip.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace Korvane {

// Lays out one prop in a panel of fixed size: its name as title, its framed picture, its
// description and a use button. All content is set once in init from the given info, of which the
// tip keeps a copy; create returns null if the base panel fails.
CountryPropTip* CountryPropTip::create(const CountryPropInfo& info) {
    auto* tip = new CountryPropTip();
    if (!tip->init(info)) {
        tip->release();
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

CountryPropTip::~CountryPropTip() {
    KvRCManager::releaseResources(this, false);
}

bool CountryPropTip::init(const CountryPropInfo& info) {
    m_info = info;
    if (!KvPanelV2::init(info.name.c_str(), eng::Size(188, 164))) return false;
    eng::Node* content = getContent();
    // Centred in the width of 188, the box covers x 8 to 180 and y 5 to 139.
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(172, 134))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(94, 5);
        content->addChild(box);
    }
    useButton = KvButton::getCommonButtonV2(commonText("Use"), 2, "com_click.wav");
    // The button is optional: without it the tip still opens, so users of useButton must check for
    // null.
    if (useButton) {
        useButton->setPosition(94, 24);
        content->addChild(useButton, 2);
    }
    m_frame = WorldArt::sprite("com_op_talent.png");
    m_frame->setPosition(34, 106);
    content->addChild(m_frame);
    if (!info.icon.empty()) KvRCManager::cacheResource(this, info.icon.c_str(), nullptr, nullptr);
    m_picture = WorldArt::sprite(info.icon);
    // Same centre as the frame, one layer above it.
    m_picture->setPosition(34, 106);
    m_picture->setScale(1.5f);
    content->addChild(m_picture, 1);
    m_description =
        eng::LabelTTF::create(info.description, "Arial", 10, eng::Size(112, 82), eng::TextHAlignment::Left);
    m_description->setAnchorPoint(eng::Point(0, 1));
    // With the top-left anchor the text covers x 63 to 175 and y 45 to 127, inside the box.
    m_description->setPosition(63, 127);
    content->addChild(m_description, 1);
    return true;
}

} // namespace Korvane
