// An event-reward tier row.
#include "quest/ActiveRewardItem.h"

#include "frame/KvDataHelper.h"
#include "frame/KvString.h"
#include "model/ActiveRewardModel.h"
#include "model/ItemHelpers.h"
#include "model/PackList.h"
#include "model/PropInfo.h"
#include "quest/ActiveRewardKind.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <cstdlib>

namespace Korvane {

using namespace RewardParts;

namespace {

// ActiveRewardList places rows 48 apart, so this height leaves a gap of 5 between them.
constexpr float kRowHeight = 43;
constexpr int kGiftBagFunc = 3;

} // namespace

ActiveRewardItem* ActiveRewardItem::create(int rewardType, int index) {
    auto* item = new ActiveRewardItem();
    item->m_rewardType = rewardType;
    item->m_index = index;
    return eng::finishCreate(item, item->init());
}

// The looked-up prop must carry the tier's own id and the gift-bag function; otherwise the tier
// itself is the single item. A bag whose text yields no usable entry gives an empty list, and so a
// row without cells.
std::vector<ItemInfo> ActiveRewardItem::itemsOf(const ItemInfo& tier) {
    const PropInfo prop = PackList::instance()->getPropInfo(tier.id);
    if (tier.id == 0 || prop.id != tier.id || prop.func != kGiftBagFunc) return {tier};
    std::vector<ItemInfo> items;
    std::vector<std::string> entries;
    spliteStr(prop.effect_value.c_str(), entries, '|');
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        spliteStr(entry.c_str(), parts, ':');
        // Entries with fewer than three fields are dropped: "2:105:30|1:7" gives one item, of type
        // 2, id 105 and count 30.
        if (parts.size() < 3) continue;
        items.push_back(ItemInfo{std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()),
                                 std::atoi(parts[2].c_str()), 0});
    }
    return items;
}

bool ActiveRewardItem::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 48;
    m_background =
        box("conmon_activity_box_reproduction.png", eng::Size(width, kRowHeight), eng::Point(0, 1));
    m_background->setPosition(0, 0);
    addChild(m_background);
    const ActiveRewardKind* kind = activeRewardKind(m_rewardType);
    // The row hangs below its own origin, so its children sit at negative heights; the middle is
    // -21.5.
    const float middle = -kRowHeight / 2;
    m_caption = KvColorLabel::label();
    if (!m_caption) return false;
    // The caption is built from three segments, and setRes replaces the one at index 1. The prefix
    // is appended even when it is just a space, which keeps the threshold at that index.
    m_caption->appendString((std::string(kind ? activityText(kind->prefixKey) : "") + " ").c_str(),
                            eng::Color3B::WHITE, 12);
    m_caption->appendString("0", kPale, 12);
    m_caption->appendString((" " + std::string(kind ? common(kind->unitKey) : "")).c_str(),
                            eng::Color3B::WHITE, 12);
    m_caption->setAnchorPoint(eng::Point(0, 0.5f));
    m_caption->setPosition(10, middle);
    addChild(m_caption, 1);
    m_claimButton = KvButton::getCommonButtonV2(common("Receive"), 65538, "com_click.wav");
    m_claimButton->setAnchorPoint(eng::Point(1, 0.5f));
    m_claimButton->setPosition(width - 10, middle);
    m_claimButton->setTag(m_index);
    m_claimButton->setVisible(false);
    m_claimButton->m_delegate = this;
    addChild(m_claimButton, 1);
    // Shares the right edge with the claim button; setBtnState shows exactly one of the two.
    m_stateLabel = label("", 11, eng::Color3B(255, 0, 0), eng::Point(1, 0.5f));
    m_stateLabel->setPosition(width - 10, middle);
    m_stateLabel->setVisible(false);
    addChild(m_stateLabel, 1);
    return true;
}

// Can be called again on the same row: the old cells are removed and rebuilt. The tier is stored
// first because setBtnState, called last, compares the counters with its threshold.
void ActiveRewardItem::setRes(const ItemInfo& tier) {
    m_tier = tier;
    m_caption->setString(1, std::to_string(tier.extra).c_str());
    // The cells are plain pointers to child nodes, so the list is emptied together with their
    // removal and keeps none that left the row.
    for (eng::Node* cell : m_cells)
        cell->removeFromParent();
    m_cells.clear();
    const std::vector<ItemInfo> items = itemsOf(tier);
    for (std::size_t k = 0; k < items.size(); ++k) {
        KvSprite* cell = frameSprite("com_op_talent_small.png");
        const eng::Size size = cell->getContentSize();
        // Cells run to the right from 175 with 5 between them; a frame 30 wide would put them at
        // 175, 210 and 245.
        cell->setPosition(175 + static_cast<float>(k) * (size.width + 5), -kRowHeight / 2 + 3);
        addChild(cell, 1);
        m_cells.push_back(cell);
        if (KvSprite* picture = pictureSprite(getItemPic(items[k]))) {
            picture->setPosition(size.width / 2, size.height / 2);
            cell->addChild(picture);
        }
        if (items[k].num > 0) {
            eng::LabelTTF* count =
                label(KvDataHelper::formatNumber(items[k].num), 8, kPale, eng::Point(1, 0));
            count->setPosition(size.width - 2, 0);
            cell->addChild(count, 1);
        }
        const std::string name = getItemName(items[k]);
        if (!name.empty()) {
            eng::LabelTTF* caption =
                eng::LabelTTF::create(name, "Arial", 8, eng::Size(32, 10), eng::TextHAlignment::Center);
            caption->setColor(kPale);
            caption->setAnchorPoint(eng::Point(0.5f, 1));
            caption->setPosition(size.width / 2, 0);
            cell->addChild(caption, 1);
        }
    }
    setBtnState();
}

// Per-tier kinds take the state from the model by row index and ignore the counters. The others
// compare both counters with the threshold: for 100, a count of 60 is not reached, 150 with 60
// used is claimable, and 150 with 100 used is claimed.
void ActiveRewardItem::setBtnState() {
    ActiveRewardModel* model = ActiveRewardModel::instance();
    const ActiveRewardKind* kind = activeRewardKind(m_rewardType);
    const int threshold = m_tier.extra;
    // Stays in force when neither counter is below the threshold, which is the claimed case.
    int state = ActiveRewardModel::kTierClaimed;
    if (kind && kind->perTier)
        state = model->getTierState(m_index);
    else if (model->getNum() < threshold)
        state = ActiveRewardModel::kTierNotReached;
    else if (model->getUseNum() < threshold)
        state = ActiveRewardModel::kTierClaimable;
    m_claimButton->setVisible(state == ActiveRewardModel::kTierClaimable);
    m_stateLabel->setVisible(state != ActiveRewardModel::kTierClaimable);
    if (state == ActiveRewardModel::kTierNotReached) m_stateLabel->setString(activityText("activity_8"));
    if (state == ActiveRewardModel::kTierClaimed) m_stateLabel->setString(activityText("activity_10"));
}

void ActiveRewardItem::onButtonClick(KvButton* button) {
    if (button != m_claimButton) return;
    // Grades count from 1, so row 0 of a per-tier kind sends 1; other kinds send 0, naming no
    // tier. The row keeps its look here until setBtnState runs again.
    if (const ActiveRewardKind* kind = activeRewardKind(m_rewardType))
        ActiveRewardModel::instance()->getSevData(kind->claimCommand, kind->perTier ? m_index + 1 : 0);
}

} // namespace Korvane
