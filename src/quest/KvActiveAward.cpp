// A daily activity chest.
#include "quest/KvActiveAward.h"

#include "model/UserData.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

using namespace RewardParts;

// Draws one reward tier as a chest: a button at the base, with the box, marker, stamp and points
// label layered over it. init builds these parts once; setAward then repaints them from a tier and
// the player's daily activity. The activity is read only during that call, so a later change shows
// after the next setAward.
KvActiveAward* KvActiveAward::create() {
    auto* chest = new KvActiveAward();
    return eng::finishCreate(chest, chest->init());
}

bool KvActiveAward::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("active_boxbg.png", "active_boxbg.png", "active_boxbg.png",
                                          "com_click.wav");
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setAnchorPoint(eng::Point(0.5f, 0));
    m_button->setPosition(size.width / 2, 0);
    addChild(m_button);
    m_box = frameSprite("active_box_1.png");
    m_box->setPosition(size.width / 2, size.height / 2);
    addChild(m_box, 1);
    m_marker = frameSprite("active_red.png");
    m_marker->setAnchorPoint(eng::Point(0.5f, 0));
    m_marker->setPosition(size.width / 2, 2);
    addChild(m_marker, 1);
    m_stamp = frameSprite("active_receive.png");
    m_stamp->setAnchorPoint(eng::Point(0, 1));
    m_stamp->setPosition(-2, size.height + 2);
    m_stamp->setVisible(false);
    addChild(m_stamp, 2);
    m_label = label("", 10, eng::Color3B::WHITE, eng::Point(0.5f, 0));
    m_label->setPosition(size.width / 2, 1.5f);
    addChild(m_label, 2);
    return true;
}

void KvActiveAward::setAward(const Everyaward* tier) {
    // Dropping the stored copy makes getTier return null instead of the tier shown before.
    if (!tier) {
        m_tier.reset();
        setVisible(false);
        return;
    }
    setVisible(true);
    m_tier = *tier;
    m_stamp->setVisible(tier->claimed);
    m_label->setString(std::to_string(tier->need) + common("Active"));
    // Indexed by slot, so slot() has to stay within 0 to 2; slot 2 shows the box at full size.
    const float scales[3] = {0.58f, 0.76f, 1.0f};
    m_box->setScale(scales[tier->slot()]);
    // Reaching the need exactly counts: for a need of 60, 59 points give the closed box and 60 the
    // picture of the tier's level.
    if (UserData::instance()->getDailyActivity() < tier->need) {
        m_box->changImages("active_box_0.png");
        m_marker->changImages("active_gray.png");
    } else {
        m_box->changImages(("active_box_" + std::to_string(tier->level()) + ".png").c_str());
        m_marker->changImages("active_red.png");
    }
}

} // namespace Korvane
