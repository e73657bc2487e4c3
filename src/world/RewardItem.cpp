// A reward icon.
#include "world/RewardItem.h"

#include "frame/KvRCManager.h"
#include "model/ItemHelpers.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

// Stacks a button, an optional picture and a count label on one node. create passes the item to
// init, which keeps a copy and fails if the base, the button or the label cannot be made. The
// picture's resource is cached with this node as owner and released in the destructor.
RewardItem* RewardItem::create(const ItemInfo& item) {
    auto* node = new RewardItem();
    return eng::finishCreate(node, node->init(item));
}

RewardItem::~RewardItem() {
    KvRCManager::releaseResources(this, false);
}

bool RewardItem::init(const ItemInfo& item) {
    if (!eng::Node::init()) return false;
    m_item = item;
    m_button = KvButton::buttonWithImages("com_op_talent_small.png", "com_op_talent_small.png",
                                          "com_op_talent_small.png", nullptr);
    if (!m_button) return false;
    addChild(m_button);
    const std::string pic = getItemPic(item);
    // Without a picture name or a sprite, m_picture stays null and the icon still shows its button
    // and count.
    if (!pic.empty()) {
        KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        m_picture = KvSprite::spriteWithTextureName(pic.c_str());
        if (m_picture) addChild(m_picture, 1);
    }
    m_count = eng::LabelTTF::create(std::to_string(item.num), "Arial", 8);
    if (!m_count) return false;
    m_count->setHorizontalAlignment(eng::TextHAlignment::Right);
    m_count->setAnchorPoint(eng::Point(1, 0));
    const eng::Size button = m_button->getContentSize();
    // Measured from the button's centre: for a 40 by 40 button the label's bottom right corner,
    // its anchor, lands at (19, -19).
    m_count->setPosition(button.width / 2 - 1, -button.height / 2 + 1);
    addChild(m_count, 2);
    return true;
}

} // namespace Korvane
