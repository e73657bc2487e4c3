// The info bar's layout and its two observations.
#include "home/KvUserInfoBar.h"

#include "frame/KvDataHelper.h"
#include "frame/KvString.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"

#include <string>

namespace Korvane {

namespace {

// Draws the player's resources and status in a bar of 245 by 61 and rewrites the texts when one of
// two shared models reports a change. init creates the children, registers with ResourceListModel
// and UserData, then calls both callbacks itself so the bar starts with current values.
// onResourceListSel writes money and coin, onUserDataSel writes the action points, name, prestige
// and officer icon, and both refresh the VIP level through showVip. The destructor tells both
// models that the bar is going.
constexpr int kWatched =
    UserData::OFFICER | UserData::ACTION | UserData::PRESTIGE | UserData::VIP_LV | UserData::WFEATS;

// Uses one picture for all three images of the button. Without it nothing is added and the result
// is null, which init stores as it is. Depth 1 puts buttons above the plain pictures at 0 and
// below the labels at 2.
KvButton* pictureButton(eng::Node* parent, const char* image, const eng::Point& at,
                        KvButtonDelegate* delegate) {
    KvButton* button = KvButton::buttonWithImages(image, image, image, "com_click.wav");
    if (!button) return nullptr;
    button->m_delegate = delegate;
    button->setPosition(at);
    parent->addChild(button, 1);
    return button;
}

KvSprite* picture(eng::Node* parent, const char* image, const eng::Point& at, const eng::Point& anchor) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(image);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// Starts with an empty text; the callbacks that init runs at its end fill the labels in.
eng::LabelTTF* label(eng::Node* parent, float size, const eng::Point& at, const eng::Point& anchor) {
    eng::LabelTTF* text = eng::LabelTTF::create("", "Arial", size);
    text->setColor(eng::Color3B::WHITE);
    text->setAnchorPoint(anchor);
    text->setPosition(at);
    parent->addChild(text, 2);
    return text;
}

} // namespace

KvUserInfoBar* KvUserInfoBar::create(KvButtonDelegate* delegate) {
    auto* bar = new KvUserInfoBar();
    return eng::finishCreate(bar, bar->init(delegate));
}

KvUserInfoBar::~KvUserInfoBar() {
    // Both models were given this object in init and outlive it, so they must let go of it here,
    // or a later change would call a deleted bar.
    ResourceListModel::instance()->destroy(this);
    UserData::instance()->destroy(this);
}

bool KvUserInfoBar::init(KvButtonDelegate* delegate) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(245, 61));
    setAnchorPoint(eng::Point(0, 1));
    const eng::Point centre(0.5f, 0.5f);
    const eng::Point corner(0, 0);
    picture(this, "first_a0_1.png", eng::Point(0, 61), eng::Point(0, 1));
    m_officerButton = pictureButton(this, "friend_quality.png", eng::Point(29, 29), delegate);
    m_officerIcon = picture(this, "first_level_1.png", eng::Point(28, 19), centre);
    // picture adds at depth 0, which would hide the icon behind the officer button at depth 1.
    if (m_officerIcon) m_officerIcon->setZOrder(2);
    picture(this, "common_gold.png", eng::Point(68, 50), centre);
    picture(this, "common_silvercoin.png", eng::Point(128, 50), centre);
    picture(this, "first_a0_2_2.png", eng::Point(68, 31), centre);
    m_moneyLabel = label(this, 12, eng::Point(76, 41.5f), eng::Point(0, 0));
    m_coinLabel = label(this, 12, eng::Point(136, 41.5f), eng::Point(0, 0));
    m_actionLabel = label(this, 10, eng::Point(76, 23), eng::Point(0, 0));
    m_actionLabel->setString(KvString::format("%d/%d", 0, 200)->getCString());
    m_vipButton = pictureButton(this, "first_a0_4_1.png", eng::Point(180, 59), delegate);
    // The picture and the number are children of the button and use its coordinates. Without the
    // button m_vipLabel stays null, and showVip then does nothing.
    if (m_vipButton) {
        picture(m_vipButton, "home_vip.png", eng::Point(12, -2), corner);
        m_vipLabel = eng::LabelBMFont::create("0", "vip_num.fnt");
        if (m_vipLabel) {
            m_vipLabel->setAnchorPoint(eng::Point(0.5f, 0));
            m_vipLabel->setPosition(eng::Point(38, -9.5f));
            m_vipButton->addChild(m_vipLabel, 1);
        }
    }
    m_nameLabel = label(this, 12, eng::Point(63, 6), corner);
    m_nameLabel->setColor(eng::Color3B(255, 240, 0));
    m_addButton = pictureButton(this, "add.png", eng::Point(122, 23), delegate);
    picture(this, "common_prestige.png", eng::Point(145, 23), corner);
    m_prestigeLabel = label(this, 10, eng::Point(160, 23), corner);
    // Registration and the two first calls come last because the callbacks write to the money,
    // coin, action, name and prestige labels without testing them for null.
    ResourceListModel::instance()->listeners.push_back(this);
    UserData::instance()->setDataDelegate(this, kWatched);
    onResourceListSel(0);
    onUserDataSel();
    return true;
}

void KvUserInfoBar::showVip() {
    if (m_vipLabel)
        m_vipLabel->setString(KvString::format("%d", UserData::instance()->getVipLv())->getCString());
}

void KvUserInfoBar::onResourceListSel(unsigned char code) {
    (void)code;
    ResourceListModel* resources = ResourceListModel::instance();
    m_moneyLabel->setString(
        KvString::format("%s", KvDataHelper::formatNumber(resources->getMoney()))->getCString());
    m_coinLabel->setString(
        KvString::format("%s", KvDataHelper::formatNumber(resources->getCoin()))->getCString());
    showVip();
}

void KvUserInfoBar::onUserDataSel() {
    UserData* user = UserData::instance();
    // Rank 3 loads "first_level_3.png"; rank 0 leaves the present icon alone. The icon also serves
    // as the place marker, so without one from init no new one is made.
    if (user->getOffer() != 0 && m_officerIcon) {
        const std::string rank = KvString::format("first_level_%d.png", user->getOffer())->getCString();
        if (KvSprite* icon = KvSprite::spriteWithFrameName(rank.c_str())) {
            // The position is copied before the old icon is removed, since the removal may free
            // it. When the picture for the new rank is missing this block is skipped and the old
            // icon stays.
            icon->setPosition(m_officerIcon->getPosition());
            m_officerIcon->removeFromParentAndCleanup(true);
            m_officerIcon = icon;
            addChild(m_officerIcon, 2);
        }
    }
    m_actionLabel->setString(
        KvString::format("%d/%d", user->getAction(), user->getActionMax())->getCString());
    showVip();
    m_nameLabel->setString(user->getName());
    m_prestigeLabel->setString(KvString::format("%d", user->getPrestige())->getCString());
}

} // namespace Korvane
