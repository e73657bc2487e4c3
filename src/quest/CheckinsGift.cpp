// A sign-in day row.
#include "quest/CheckinsGift.h"

#include "frame/KvString.h"
#include "model/Formula.h"
#include "model/ItemHelpers.h"
#include "model/UserData.h"
#include "quest/CGiftInfo.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvTacticIcons.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <cstdlib>

namespace Korvane {

using namespace RewardParts;

namespace {

// Builds one day row and fills it in parts. init() makes the cells, the stamp and the button;
// after it setDay(), setGift() and isCanGet() each refresh their own part and may be called again.
// The cells come from makeCell(), and their count labels and item pictures are found again by tag
// instead of being kept in fields. setGift() splits the reward text and hands each piece to
// showItem(), whose result decides whether the cell is seen.
constexpr float kWidth = 450;
constexpr float kHeight = 35;

// Null when the cell has no child with that tag or the child is no text label, so callers test
// before writing.
eng::LabelTTF* countLabel(eng::Node* cell) {
    return dynamic_cast<eng::LabelTTF*>(cell->getChildByTag(CheckinsGift::kLabelTag));
}

} // namespace

CheckinsGift* CheckinsGift::create() {
    auto* row = new CheckinsGift();
    return eng::finishCreate(row, row->init());
}

int CheckinsGift::dayCoin(float coefficient) {
    const float base = static_cast<float>(Formula::day_draw_reward(UserData::instance()->getOffer()));
    // The cast cuts toward zero and doesn't round: a base of 101 with coefficient 1.5 gives 151.5
    // and returns 151.
    return static_cast<int>(base * coefficient);
}

eng::Node* CheckinsGift::makeCell(const char* picture, int count) {
    KvSprite* cell = frameSprite("mail_Icon_Panel.png");
    const eng::Size size = cell->getContentSize();
    if (picture) {
        if (KvSprite* sprite = pictureSprite(picture)) {
            sprite->setPosition(size.width / 2, size.height / 2);
            // Added without a tag, so showItem() doesn't remove a picture set here.
            cell->addChild(sprite);
        }
    }
    eng::LabelTTF* count_ = label(std::to_string(count), 7, eng::Color3B::WHITE, eng::Point(1, 0));
    count_->setPosition(size.width - 2.5f, 1);
    // At z 2 the count stays above the item picture, which showItem() adds later at z 1.
    cell->addChild(count_, 2, kLabelTag);
    return cell;
}

bool CheckinsGift::showItem(eng::Node* cell, const std::string& item) {
    std::vector<std::string> parts;
    spliteStr(item.c_str(), parts, ':');
    if (parts.size() < 3) {
        eng::logWarning("CheckinsGift", "sign-in reward \"%s\" is not id:type:count", item.c_str());
        return false;
    }
    // The text has the id first but ItemInfo takes the type first, hence parts[1] before parts[0]:
    // "7:4:2" becomes type 4, id 7, count 2.
    const ItemInfo info{std::atoi(parts[1].c_str()), std::atoi(parts[0].c_str()), std::atoi(parts[2].c_str()),
                        0};
    if (eng::Node* old = cell->getChildByTag(kItemTag)) old->removeFromParent();
    const eng::Size size = cell->getContentSize();
    // Tactics (type 4) show the generals' tactic icon; their item picture only when no icon is there.
    eng::Node* icon = info.type == 4 ? KvTacticIcons::icons().call(KvTacticIcons::kIcon, info.id) : nullptr;
    if (icon) {
        // The icon hangs down from its top left corner: centred across, its top at the cell's top.
        icon->setScale(0.9f);
        // The width is multiplied by the scale before centring: in a cell 30 wide an icon 20 wide
        // covers 18 and starts at x 6.
        icon->setPosition((size.width - icon->getContentSize().width * 0.9f) / 2, size.height);
        cell->addChild(icon, 1, kItemTag);
    } else if (KvSprite* sprite = pictureSprite(getItemPic(info))) {
        if (info.type == 4) sprite->setScale(0.9f);
        sprite->setPosition(size.width / 2, size.height / 2);
        cell->addChild(sprite, 1, kItemTag);
    }
    if (eng::LabelTTF* count = countLabel(cell)) count->setString(std::to_string(info.num));
    return true;
}

bool CheckinsGift::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    m_dayHolder = eng::Node::create();
    m_dayHolder->ignoreAnchorPointForPosition(false);
    m_dayHolder->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_dayHolder->setPosition(49, kHeight / 2);
    addChild(m_dayHolder);
    const OfficerInfo officer = UserData::instance()->getOfficerInfo(-1);
    const char* wagePictures[2] = {"resource_b_5001.jpg", "resource_b_5002.jpg"};
    // The wages are read once here; none of the setters below refreshes them.
    const int wages[2] = {officer.wage1, officer.wage2};
    for (int i = 0; i < 2; ++i) {
        m_wageCells[i] = makeCell(wagePictures[i], wages[i]);
        const float w = m_wageCells[i]->getContentSize().width;
        m_wageCells[i]->setPosition(108 + static_cast<float>(i) * (w + 8), kHeight / 2);
        addChild(m_wageCells[i]);
    }
    for (int i = 0; i < 3; ++i) {
        // Only the coin cell gets a picture now; the other two wait for showItem().
        m_rewardCells[i] = makeCell(i == 0 ? "resource_b_5001.jpg" : nullptr, 0);
        const float w = m_rewardCells[i]->getContentSize().width;
        m_rewardCells[i]->setPosition(221 + static_cast<float>(i) * (w + 8), kHeight / 2);
        addChild(m_rewardCells[i]);
    }
    m_stamp = frameSprite("sign_receive.png");
    m_stamp->setPosition(396, kHeight / 2);
    m_stamp->setVisible(false);
    addChild(m_stamp, 1);
    m_button = KvButton::getCommonButtonV2(common("checkins"), 65541, "com_click.wav");
    m_button->setPosition(396, kHeight / 2);
    m_button->setIsEnable(false);
    addChild(m_button, 1);
    return true;
}

void CheckinsGift::setDay(const char* picture) {
    if (eng::Node* old = m_dayHolder->getChildByTag(kLabelTag)) old->removeFromParent();
    KvSprite* day = frameSprite(picture);
    day->setAnchorPoint(eng::Point(0, 0));
    day->setPosition(0, 0);
    m_dayHolder->addChild(day, 0, kLabelTag);
    // The holder takes the picture's size, so its centred anchor keeps a day picture of any size
    // centred at x 49.
    m_dayHolder->setContentSize(day->getContentSize());
}

void CheckinsGift::isCanGet(int state) {
    m_state = state;
    // Stamp and button share one place, so the call first goes back to button shown, stamp hidden;
    // only the received state swaps them.
    m_stamp->setVisible(false);
    m_button->setVisible(true);
    if (state == kDisabled) m_button->setIsEnable(false);
    if (state == kOpen) m_button->setIsEnable(true);
    if (state == kReceived) {
        m_button->setVisible(false);
        m_stamp->setVisible(true);
    }
}

void CheckinsGift::setGift(CGiftInfo* info) {
    if (!info) return;
    if (eng::LabelTTF* coin = countLabel(m_rewardCells[0]))
        coin->setString(std::to_string(dayCoin(info->getCoeffient())));
    m_items.clear();
    spliteStr(info->getItem().c_str(), m_items, '|');
    m_rewardCells[1]->setVisible(false);
    m_rewardCells[2]->setVisible(false);
    // A lone "0" means no item. Two pieces are shown in cells 1 and 2, and a ragged one hides its
    // cell; three or more pieces show none.
    if (m_items.size() == 1 && m_items[0] != "0") {
        m_rewardCells[1]->setVisible(showItem(m_rewardCells[1], m_items[0]));
    } else if (m_items.size() == 2) {
        m_rewardCells[1]->setVisible(showItem(m_rewardCells[1], m_items[0]));
        m_rewardCells[2]->setVisible(showItem(m_rewardCells[2], m_items[1]));
    }
}

} // namespace Korvane
