// A login-gift row.
#include "quest/KvLoginGiftInfo.h"

#include "frame/KvRCManager.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

namespace {

// Lays out one login-gift row and lets its owner fill it through setters. init creates the
// captions with empty runs, which the setters later replace by index, and starts in the waiting
// look: state label shown, claim button hidden. ChangeGiftState then switches between that label
// and the button, which share one position. The row sets no button delegates itself; the owner
// reaches the buttons through the getters.
constexpr float kWidth = 450;
constexpr float kHeight = 25;
constexpr eng::Color3B kGrey(141, 141, 141);

// Adds two empty runs up front so that setString has runs 0 and 1 to replace: the gift text and
// its count. Null is passed on, and init checks for it.
KvColorLabel* twoRuns() {
    KvColorLabel* label = KvColorLabel::label();
    if (!label) return nullptr;
    label->appendString("", kYellow, 10);
    label->appendString("", kYellow, 10);
    label->setAnchorPoint(eng::Point(0, 0.5f));
    return label;
}

} // namespace

KvLoginGiftInfo* KvLoginGiftInfo::create() {
    auto* row = new KvLoginGiftInfo();
    return eng::finishCreate(row, row->init());
}

// Releases the sheet that init cached under this row's pointer.
KvLoginGiftInfo::~KvLoginGiftInfo() {
    KvRCManager::releaseResources(this, false);
}

bool KvLoginGiftInfo::init() {
    if (!eng::Node::init()) return false;
    KvRCManager::cacheResource(this, "LoginGift.png", "LoginGift.plist", nullptr);
    setContentSize(eng::Size(kWidth, kHeight));
    const float y = kHeight / 2;
    m_dayCaption = KvColorLabel::label();
    m_giftLabel = twoRuns();
    m_vipGiftLabel = twoRuns();
    // Tested before first use, because the lines below call into these three labels without
    // further checks.
    if (!m_dayCaption || !m_giftLabel || !m_vipGiftLabel) return false;
    m_dayCaption->appendString(loginGiftText("logingift_1"), kGold, 10);
    // Run 1 is kept empty for the day number, between two fixed texts; setLabDay replaces it by
    // that index.
    m_dayCaption->appendString("", kYellow, 10);
    m_dayCaption->appendString(loginGiftText("logingift_2"), kGold, 10);
    m_dayCaption->setAnchorPoint(eng::Point(0, 0.5f));
    m_dayCaption->setPosition(8, y);
    addChild(m_dayCaption);
    m_giftBox =
        KvButton::buttonWithImages("conmon_box_1.png", "conmon_box_1.png", "conmon_box_1.png", nullptr);
    m_giftBox->setPosition(80, y);
    addChild(m_giftBox);
    m_giftLabel->setPosition(140, y);
    addChild(m_giftLabel);
    m_vipGiftBox =
        KvButton::buttonWithImages("conmon_box_1.png", "conmon_box_1.png", "conmon_box_1.png", nullptr);
    m_vipGiftBox->setPosition(230, y);
    addChild(m_vipGiftBox);
    m_vipGiftLabel->setPosition(290, y);
    addChild(m_vipGiftLabel);
    m_stateLabel = label(loginGiftText("logingift_3"), 11, kGrey, eng::Point(0.5f, 0.5f));
    m_stateLabel->setPosition(392, y);
    addChild(m_stateLabel);
    m_claimButton = KvButton::getCommonButtonV2(loginGiftText("logingift_4"), 65540, "com_click.wav");
    m_claimButton->setPosition(392, y);
    m_claimButton->setVisible(false);
    addChild(m_claimButton, 1);
    return true;
}

void KvLoginGiftInfo::setLabDay(const char* text) {
    m_dayCaption->setString(1, text);
}

// Centres the sprite in the box. It adds a child without removing an earlier one, so call it once
// per box.
void KvLoginGiftInfo::putIn(KvButton* box, eng::Node* sprite) {
    if (!sprite) return;
    const eng::Size size = box->getContentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    box->addChild(sprite, 1);
}

void KvLoginGiftInfo::setGiftIcon(eng::Node* sprite) {
    putIn(m_giftBox, sprite);
}

void KvLoginGiftInfo::setVipGiftIcon(eng::Node* sprite) {
    putIn(m_vipGiftBox, sprite);
}

void KvLoginGiftInfo::setGiftLabel(const char* text, const char* count) {
    m_giftLabel->setString(0, text);
    m_giftLabel->setString(1, count);
}

void KvLoginGiftInfo::setVipGiftLabel(const char* text, const char* count) {
    m_vipGiftLabel->setString(0, text);
    m_vipGiftLabel->setString(1, count);
}

void KvLoginGiftInfo::ChangeGiftState(int giftstate) {
    switch (giftstate) {
    case kReady:
        m_stateLabel->setVisible(false);
        m_claimButton->setVisible(true);
        break;
    // The label is not touched here: the state relies on the text and visibility that init gave
    // it.
    case kNotYet:
        m_claimButton->setVisible(false);
        break;
    case kClaimed:
        // Text and colour are changed as well as visibility, since the label still carries the
        // waiting text from init.
        m_stateLabel->setString(loginGiftText("logingift_5"));
        m_stateLabel->setColor(eng::Color3B(255, 0, 0));
        m_stateLabel->setVisible(true);
        m_claimButton->setVisible(false);
        break;
    default:
        break;
    }
}

} // namespace Korvane
