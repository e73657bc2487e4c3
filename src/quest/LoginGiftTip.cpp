// The login-gift prop tip.
#include "quest/LoginGiftTip.h"

#include "frame/KvTextManage.h"
#include "model/PackList.h"
#include "model/PropInfo.h"
#include "quest/RewardParts.h"
#include "ui/KvSprite.h"

#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

namespace {

// One name for reading and unloading, so onClose releases the same table the caption was read
// from.
const char* const kPackTable = "pack_CN.json";

} // namespace

bool LoginGiftTip::init(int propId) {
    m_propId = propId;
    // Looked up before the base init because the prop's name is the window title.
    const PropInfo prop = PackList::instance()->getPropInfo(propId);
    if (!KvPanelV2::init(prop.name.c_str(), eng::Size(190, 130))) return false;
    eng::Node* body = box("com_box.png", eng::Size(178, 99), eng::Point(0.5f, 0));
    body->setPosition(95, 7);
    m_content->addChild(body);
    KvSprite* frame = frameSprite("op_talent.png");
    frame->setPosition(26.3f, 77.5f);
    m_content->addChild(frame, 1);
    if (KvSprite* picture = pictureSprite(prop.pic)) {
        const eng::Size size = frame->getContentSize();
        // Scales the picture to 25 wide whatever its source size: 100 wide gives 0.25. A width of
        // 0 would divide by zero, so it keeps its own scale. As a child of the frame it is centred
        // in the frame's coordinates, not the window's.
        const float width = picture->getContentSize().width;
        if (width > 0) picture->setScale(25 / width);
        picture->setPosition(size.width / 2, size.height / 2);
        frame->addChild(picture);
    }
    eng::LabelTTF* caption =
        label(KvTextManage::instance()->get(kPackTable, "pack_83"), 12, kGold, eng::Point(0, 0.5f));
    // Placed 8 past the frame's right edge; a frame 40 wide puts it at 26.3 + 20 + 8 = 54.3.
    caption->setPosition(frame->getPositionX() + frame->getContentSize().width / 2 + 8, 81);
    m_content->addChild(caption, 1);
    m_description = eng::LabelTTF::create("        " + prop.desc, "Arial", 12, eng::Size(170, 64),
                                          eng::TextHAlignment::Left);
    m_description->setColor(eng::Color3B(243, 234, 160));
    m_description->setAnchorPoint(eng::Point(0, 0.5f));
    m_description->setPosition(18, 40);
    m_content->addChild(m_description, 1);
    return true;
}

// The table is unloaded before the base closes the window, so no member is used after the base
// call.
void LoginGiftTip::onClose() {
    KvTextManage::instance()->destroy(kPackTable);
    KvPanelV2::onClose();
}

} // namespace Korvane
