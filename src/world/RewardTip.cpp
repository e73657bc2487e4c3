// The reward tip.
#include "world/RewardTip.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/ItemHelpers.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

#include <string>

namespace Korvane {

// Builds a small titled panel for one item, with a box, a framed picture, a caption and a
// description, all placed in the panel's content node. The base init has to come first, since it
// is given the title and size and the content is fetched after it. The destructor gives back what
// init drew on: the cached picture and the text file of the caption.
RewardTip* RewardTip::create(const ItemInfo& item) {
    auto* tip = new RewardTip();
    return eng::finishCreate(tip, tip->init(item));
}

RewardTip::~RewardTip() {
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy("pack_CN.json");
}

bool RewardTip::init(const ItemInfo& item) {
    m_item = item;
    if (!KvPanelV2::init(getItemName(item).c_str(), eng::Size(190, 130))) return false;
    eng::Node* content = getContent();
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(178, 99))) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(95, 7);
        content->addChild(box);
    }
    eng::Sprite* frame = WorldArt::sprite("op_talent.png");
    frame->setPosition(26.3f, 77.5f);
    content->addChild(frame, 1);
    const std::string pic = getItemPic(item);
    if (!pic.empty()) {
        KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        if (KvSprite* picture = KvSprite::spriteWithTextureName(pic.c_str())) {
            const float width = picture->getContentSize().width;
            // Brings a picture of any size to a width of 25, with the height following by the same
            // factor: a width of 100 gives a scale of 0.25. A width of 0 is left unscaled to avoid
            // the division.
            if (width > 0) picture->setScale(25 / width);
            picture->setPosition(frame->getPosition());
            content->addChild(picture, 2);
        }
    }
    const char* caption = KvTextManage::instance()->get("pack_CN.json", "pack_83");
    // A missing caption text becomes an empty label, as a null pointer must not reach a string.
    eng::LabelTTF* label = WorldArt::label(caption ? caption : "", 12, eng::Color3B(240, 167, 40));
    label->setAnchorPoint(eng::Point(0, 0.5f));
    // Starts 8 points right of the frame's edge: for a frame 40 wide, at 26.3 + 20 + 8 = 54.3.
    label->setPosition(frame->getPositionX() + frame->getContentSize().width / 2 + 8, 81);
    content->addChild(label, 1);
    // The leading spaces indent the first line only; the text wraps within a width of 170.
    m_description = eng::LabelTTF::create("        " + getItemDesc(item), "Arial", 12, eng::Size(170, 64),
                                          eng::TextHAlignment::Left);
    if (!m_description) return false;
    m_description->setColor(eng::Color3B(243, 234, 160));
    m_description->setAnchorPoint(eng::Point(0, 0.5f));
    m_description->setPosition(18, 40);
    content->addChild(m_description, 1);
    return true;
}

} // namespace Korvane
