// A card of the feats shop.
#include "world/FreatsItem.h"

#include "frame/KvRCManager.h"
#include "model/ItemHelpers.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"
#include "world/WorldArt.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/OrbitCamera.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

#include <string>

namespace Korvane {

// Builds one reward card and switches it between a covered and an open state. The parent sets the
// card first, then calls show for an immediate change or animShow for a timed turn; both read
// m_card and call fillFace when its item id is not 0. The turn ends in animStop, which runs as the
// last step of the back's action sequence.
FreatsItem* FreatsItem::create() {
    auto* item = new FreatsItem();
    return eng::finishCreate(item, item->init());
}

FreatsItem::~FreatsItem() {
    // init can fail before the back or the button exists, so both are checked before animStop
    // touches them.
    if (m_back && m_button) animStop();
    // Gives back the picture that fillFace cached with this card as the owner.
    KvRCManager::releaseResources(this, false);
}

bool FreatsItem::init() {
    if (!eng::Node::init()) return false;
    m_face = eng::Node::create();
    addChild(m_face);
    m_button = KvButton::buttonWithImages("wars_lottery_front.png", "wars_lottery_front.png",
                                          "wars_lottery_front.png", "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0.5f, 1));
    m_button->setPosition(0, 0);
    // A new card takes no taps until show or animStop enables the button.
    m_button->setIsEnable(false);
    m_face->addChild(m_button);
    eng::Sprite* frame = WorldArt::sprite("com_op_talent.png");
    frame->setPosition(0, -66);
    m_face->addChild(frame, 1);
    m_count = eng::LabelTTF::create("", "Arial", 11);
    m_count->setPosition(0, -114);
    m_face->addChild(m_count, 1);
    m_name = KvStrokeLabel::create("", "Arial", 11, eng::Color3B(0, 255, 0), eng::Color3B(0, 0, 0), 1);
    if (!m_count || !m_name) return false;
    m_name->setPosition(0, -160);
    m_face->addChild(m_name, 1);
    m_back = WorldArt::sprite("wars_lottery_cargbg.png");
    m_back->setAnchorPoint(eng::Point(0.5f, 1));
    addChild(m_back, 100);
    return true;
}

// Both callers remove the old picture and null m_picture first; otherwise an item without a
// picture name would add the old node a second time.
void FreatsItem::fillFace() {
    const std::string pic = getItemPic(m_card.item);
    if (!pic.empty()) {
        KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        m_picture = KvSprite::spriteWithTextureName(pic.c_str());
    }
    if (m_picture) {
        m_picture->setPosition(0, -66);
        m_picture->setScale(1.5f);
        m_face->addChild(m_picture, 2);
    }
    m_count->setString(std::to_string(m_card.item.num));
    m_name->setString(getItemName(m_card.item));
}

void FreatsItem::show() {
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture = nullptr;
    const bool full = m_card.item.id != 0;
    m_back->setVisible(!full);
    m_face->setVisible(full);
    m_button->setIsEnable(full);
    if (full) fillFace();
}

// The back covers the face through a 0.2 s delay and a 0.4 s turn, so animStop runs after about
// 0.6 s. An empty card turns only its back, its face being hidden.
void FreatsItem::animShow() {
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture = nullptr;
    m_back->setVisible(true);
    const bool full = m_card.item.id != 0;
    m_face->setVisible(full);
    if (full)
        fillFace();
    else
        m_button->setIsEnable(false);
    // Stops a turn still under way, so that its animStop can't hide the back in the middle of the
    // new one.
    m_back->stopAllActions();
    m_back->runAction(eng::Sequence::create({eng::DelayTime::create(kDelay),
                                             eng::OrbitCamera::create(kTurn, 1, 0, 180, 180, 0, 0),
                                             eng::CallFunc::create(this, &FreatsItem::animStop)}));
    if (full) {
        // The face gets the same delay and turn as the back, which keeps the two in step.
        m_face->stopAllActions();
        m_face->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kDelay), eng::OrbitCamera::create(kTurn, 1, 0, 180, 180, 0, 0)}));
    }
}

void FreatsItem::animStop() {
    m_back->setVisible(false);
    m_button->setIsEnable(true);
}

} // namespace Korvane
