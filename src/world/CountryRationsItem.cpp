// A reward entry of the daily windows.
#include "world/CountryRationsItem.h"

#include "frame/KvRCManager.h"
#include "model/ItemHelpers.h"
#include "ui/KvSprite.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <string>

namespace Korvane {

namespace {
// Builds one reward cell in two stages: init lays out the fixed frame and an empty label, and
// setRes later fills in the picture and text for an item. The picture takes the same position as
// the frame, kPictureAt, and is drawn above it. setRes needs init to have run, because it writes
// to the label.
const eng::Point kPictureAt(24, -12);
}

CountryRationsItem* CountryRationsItem::create() {
    auto* item = new CountryRationsItem();
    return eng::finishCreate(item, item->init());
}

CountryRationsItem::~CountryRationsItem() {
    KvRCManager::releaseResources(this, false);
}

bool CountryRationsItem::init() {
    if (!eng::Node::init()) return false;
    eng::Sprite* frame = WorldArt::sprite("icon_small.png");
    frame->setPosition(kPictureAt);
    addChild(frame);
    m_label = WorldArt::label("", 10, eng::Color3B::WHITE);
    m_label->setAnchorPoint(eng::Point(0, 0.5f));
    m_label->setPosition(49, -12);
    addChild(m_label, 2);
    return true;
}

void CountryRationsItem::setRes(const ItemInfo& item) {
    m_item = item;
    // A repeated setRes has to drop the old picture first, or the new one would be stacked on top
    // of it.
    if (m_picture) {
        m_picture->removeFromParentAndCleanup(true);
        m_picture = nullptr;
    }
    std::string picture = item.type == 13   ? "ui_prestige.png"
                          : item.type == 14 ? "ui_cachet.png"
                                            : getItemPic(item);
    if (!picture.empty()) {
        if (eng::SpriteFrameCache::instance()->spriteFrameByName(picture)) {
            m_picture = KvSprite::spriteWithFrameName(picture.c_str());
        } else {
            // The name is not among the loaded sprite frames, so the picture comes from a file
            // cached under this node; the destructor releases it.
            KvRCManager::cacheResource(this, picture.c_str(), nullptr, nullptr);
            m_picture = KvSprite::spriteWithFile(picture.c_str());
        }
    }
    if (m_picture) {
        m_picture->setPosition(kPictureAt);
        m_picture->setScale(0.5f);
        addChild(m_picture, 1);
    }
    m_label->setString(getItemName(item) + "×" + std::to_string(item.num));
}

} // namespace Korvane
