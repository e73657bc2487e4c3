// The event-reward tier list.
#include "quest/ActiveRewardList.h"

#include "frame/KvRCManager.h"
#include "model/ItemHelpers.h"
#include "quest/ActiveRewardItem.h"
#include "quest/RewardParts.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

using namespace RewardParts;

ActiveRewardList* ActiveRewardList::create(int rewardType) {
    auto* list = new ActiveRewardList();
    list->m_rewardType = rewardType;
    return eng::finishCreate(list, list->init());
}

// Lets go of the pictures that show cached under this list.
ActiveRewardList::~ActiveRewardList() {
    KvRCManager::releaseResources(this, false);
}

bool ActiveRewardList::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 36;
    // These two types have a progress line above the list in the panel, so the list is 21 shorter.
    const bool withProgress = m_rewardType == 1 || m_rewardType == 2;
    setContentSize(eng::Size(width, withProgress ? 172 : 193));
    m_clip = KvClipLayer::create();
    m_clip->setContentSize(getContentSize());
    addChild(m_clip);
    m_arrow = frameSprite("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(width / 2, 0);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    m_arrow->setVisible(false);
    addChild(m_arrow, 1);
    return true;
}

// Builds every row anew from the stored tiers, so setRes alone changes nothing on screen. Rows die
// with the old scroll layer, hence the clearing of their pointers.
void ActiveRewardList::show() {
    if (m_scroll) m_scroll->removeFromParent();
    m_items.clear();
    m_scroll = new KvScrollLayer();
    m_scroll->autorelease();
    m_scroll->initWithFrameSize(getContentSize());
    m_scroll->getInnerLayer()->setIsTouchEnable(false);
    m_scroll->m_delegate = this;
    m_scroll->setPosition(0, 0);
    m_clip->addChild(m_scroll);
    const float height = kRowStep * static_cast<float>(m_tiers.size());
    m_scroll->setContentSize(eng::Size(getContentSize().width, height));
    // Rows are laid downwards from the larger height. In a frame of 172, three tiers need 144 and
    // start at 172, touching the frame's top; five need 240 and start at 240, 192, 144, 96 and 48.
    const float top = std::max(height, getContentSize().height);
    for (std::size_t i = 0; i < m_tiers.size(); ++i) {
        ActiveRewardItem* item = ActiveRewardItem::create(m_rewardType, static_cast<int>(i));
        // A skipped row leaves its slot blank, since positions follow the tier index; m_items then
        // holds fewer entries than m_tiers.
        if (!item) continue;
        const std::string pic = getItemPic(m_tiers[i]);
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        item->setAnchorPoint(eng::Point(0, 1));
        item->setPosition(0, top - kRowStep * static_cast<float>(i));
        m_scroll->addChild(item);
        item->setRes(m_tiers[i]);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
}

void ActiveRewardList::onScrollY(float offset) {
    m_arrow->setVisible(offset != 0);
}

} // namespace Korvane
