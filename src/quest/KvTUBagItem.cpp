// A top-up tier.
#include "quest/KvTUBagItem.h"

#include "frame/KvRCManager.h"
#include "model/UserData.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

// Shows one tier of the strip as a node that init lays out once and setRes refills whenever the
// tier data changes. Title, box and frames stay fixed, while the picture, name and state follow
// the tier passed in. The claim button and the state line take turns: one is shown exactly when
// the other is hidden. setSel takes over a glow node that other items can hold too, so choosing
// this item takes the glow from its former parent.
KvTUBagItem* KvTUBagItem::create(int n) {
    auto* item = new KvTUBagItem();
    if (!item->init(n)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

KvTUBagItem::~KvTUBagItem() {
    KvRCManager::releaseResources(this, false);
}

bool KvTUBagItem::init(int n) {
    if (!eng::Node::init()) return false;
    m_box = KvButton::buttonWithImages("topup_reward_box.png", "topup_reward_box.png", "topup_reward_box.png",
                                       "com_click.wav");
    const eng::Size boxSize = m_box->getContentSize();
    const eng::Size size(boxSize.width + 2, boxSize.height);
    setContentSize(size);
    m_box->setPosition(size.width / 2, size.height / 2);
    addChild(m_box);
    KvSprite* frame = frameSprite("com_op_talent.png");
    frame->setPosition(size.width / 2, 45);
    addChild(frame, 1);
    m_giftFrame = frameSprite("com_op_talent.png");
    m_giftFrame->setPosition(size.width / 2, 45);
    addChild(m_giftFrame, 1);
    // The number picks the ordinal's text key, so n = 3 looks up china_num_3, and that word goes
    // into the title text.
    const std::string ordinal = common(("china_num_" + std::to_string(n)).c_str());
    m_title =
        label(withText(activityText("activity_6"), ordinal), 11, eng::Color3B::WHITE, eng::Point(0.5f, 0));
    m_title->setPosition(size.width / 2, 92);
    addChild(m_title, 1);
    m_name = label(activityText("activity_7"), 10, eng::Color3B(255, 0, 255), eng::Point(0.5f, 0));
    m_name->setPosition(size.width / 2, 75);
    addChild(m_name, 1);
    m_state = label(activityText("activity_8"), 11, eng::Color3B(255, 0, 0), eng::Point(0.5f, 0));
    m_state->setPosition(size.width / 2, 7);
    addChild(m_state, 1);
    m_claimButton = KvButton::getCommonButtonV2(activityText("activity_9"), 65540, "com_click.wav");
    m_claimButton->setPosition(size.width / 2, 10);
    // Nothing can be claimed before setRes has supplied a tier, so the button starts hidden and
    // the state line stands in its place.
    m_claimButton->setVisible(false);
    addChild(m_claimButton, 2);
    return true;
}

void KvTUBagItem::setRes(const TopUpInfo* tier) {
    if (!tier) return;
    m_info = *tier;
    // An item is refilled after each reload, so the former picture has to go first or the pictures
    // would pile up in the gift frame.
    if (m_giftPicture) {
        m_giftPicture->removeFromParent();
        m_giftPicture = nullptr;
    }
    // Cached under this item before the sprite is asked for; the destructor releases what was
    // cached under the same owner.
    if (!tier->pic.empty()) KvRCManager::cacheResource(this, tier->pic.c_str(), nullptr, nullptr);
    if ((m_giftPicture = pictureSprite(tier->pic))) {
        const eng::Size frame = m_giftFrame->getContentSize();
        m_giftPicture->setPosition(frame.width / 2, frame.height / 2);
        m_giftFrame->addChild(m_giftPicture);
    }
    m_name->setString(tier->name);
    // Meeting the amount exactly is enough: with needTopUp 500, VIP money of 500 shows the claim
    // button, while 499 shows the activity_11 text. A tier already received shows activity_10
    // whatever the amount.
    const bool reached = UserData::instance()->getVipMoney() >= tier->needTopUp;
    m_claimButton->setVisible(!tier->received && reached);
    m_state->setVisible(tier->received || !reached);
    if (tier->received)
        m_state->setString(activityText("activity_10"));
    else if (!reached)
        m_state->setString(activityText("activity_11"));
}

void KvTUBagItem::setSel(eng::Node* glow) {
    if (!glow) return;
    // removeFromParent drops the old parent's reference, which may be the last one. The extra
    // reference keeps the glow alive until addChild has taken its own.
    glow->retain();
    glow->removeFromParent();
    glow->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(glow, 10000);
    glow->release();
    glow->setVisible(true);
}

} // namespace Korvane
