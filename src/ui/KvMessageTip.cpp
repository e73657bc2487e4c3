// The shared toast: layout, animation and touch removal.
#include "ui/KvMessageTip.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvSound.h"
#include "ui/KvFadeOut.h"
#include "ui/KvFadeTo.h"
#include "ui/KvSprite.h"

#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MoveBy.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace Korvane {

// Stock texts kept with the toast; nothing shows them.
[[maybe_unused]] static const char* const kStockTexts[] = {"其他错误", "未达到开放该功能的VIP等级",
                                                           "铜钱不足", "元宝不足"};

// Shows one toast at a time from a single shared box, built on the first message and reused by
// later ones. A new message stops the running animation, takes the box off its scene, makes sure
// it is registered for touches, then refills, animates and adds it to the running scene. This
// pointer owns a reference of its own, so taking the box off a scene, by a touch or by the next
// message, does not destroy it.
KvMessageTip* KvMessageTip::s_shared = nullptr;

bool KvMessageTip::init() {
    eng::SpriteFrame* border = eng::SpriteFrameCache::instance()->spriteFrameByName("ui_tips_border.png");
    // A missing border shows no box, yet the icon and the text still appear.
    if (!(border ? initWithFrame(border, false) : eng::Node::init())) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_label = eng::LabelTTF::create("", "Arial", 14);
    m_label->setAnchorPoint(eng::Point(0, 0.5f));
    addChild(m_label, 1);
    setIconFrame("ui_tips_success.png");
    return true;
}

// A frame that is not cached leaves the current icon as it is. The sprite is made once and later
// calls only swap its picture, so if the lookup fails in init, the first later call that finds its
// frame creates the icon.
void KvMessageTip::setIconFrame(const char* name) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName(name);
    if (!frame) return;
    if (!m_icon) {
        m_icon = KvSprite::spriteWithSpriteFrame(frame);
        if (!m_icon) return;
        m_icon->setAnchorPoint(eng::Point(0, 0.5f));
        addChild(m_icon, 1);
        return;
    }
    m_icon->setDisplayFrame(frame);
}

void KvMessageTip::showWith(KvMessageTipType type, const char* text) {
    if (type == KvMessageTipSuccess)
        setIconFrame("ui_tips_success.png");
    else if (type == KvMessageTipFailure)
        setIconFrame("ui_tips_fail.png");
    // The text goes in before anything is measured, because the box is sized from the new words.
    m_label->setString(text ? text : "");
    const eng::Size icon = m_icon ? m_icon->getContentSize() : eng::Size();
    const eng::Size& words = m_label->getContentSize();
    // The 30 is three gaps of 10: left of the icon, between icon and text, and right of the text.
    // An icon 20 wide with a text 100 wide gives 150; short texts are held at 60.
    const float width = std::max(60.0f, icon.width + 30 + words.width);
    const float height = std::max(40.0f, std::max(icon.height, words.height) + 20);
    setContentSize(eng::Size(width, height));
    if (m_icon) m_icon->setPosition(10, height / 2);
    m_label->setPosition(10 + icon.width + 10, height / 2);
}

void KvMessageTip::reset() {
    // Without a shared toast there is nothing to let go, so calling this twice in a row does no
    // harm.
    if (!s_shared) return;
    s_shared->stopAllActions();
    s_shared->removeFromParent();
    s_shared->release();
    s_shared = nullptr;
}

void KvMessageTip::showWithMessage(KvMessageTipType type, const char* title, const char* text) {
    showWithMessage(type, title, text, 1.5f);
}

void KvMessageTip::showWithMessage(KvMessageTipType type, const char* title, const char* text, float delay) {
    (void)title;
    if (s_shared) {
        s_shared->stopAllActions();
        s_shared->removeFromParentAndCleanup(true);
    } else {
        auto* tip = new KvMessageTip();
        if (!tip->init()) {
            tip->release();
            return;
        }
        s_shared = tip; // the class's own reference
    }
    // Registered once; a reset engine has forgotten the registration and gets it again.
    eng::TouchDispatcher* dispatcher = eng::Director::instance()->getTouchDispatcher();
    if (dispatcher && !dispatcher->isRegistered(s_shared))
        dispatcher->addTargetedDelegate(s_shared, kTouchPriority, false);

    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    // By now an earlier toast is already off its scene, and its old text and icon stay in place
    // because showWith has not run.
    if (!scene) return;
    KvMessageTip* tip = s_shared;
    tip->showWith(type, text);
    const eng::Size win = eng::Director::instance()->getWinSize();
    // Starts 10 above the middle, so that the first move of -10 ends exactly in the centre.
    tip->setPosition(win.width / 2, win.height / 2 + 10);
    KvNodeHelper::nodeSetOpacity(tip, 100);
    tip->runAction(KvFadeTo::create(0.15f, 255, 100));
    tip->runAction(eng::MoveBy::create(0.15f, eng::Point(0, -10)));
    // The four actions run side by side, so the delay counts from the start and includes the 0.15
    // s entrance. With a delay of 1.5 the toast begins to rise and fade at 1.5 s and is done at 2
    // s.
    tip->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveBy::create(0.5f, eng::Point(0, 30))}));
    tip->runAction(eng::Sequence::create({eng::DelayTime::create(delay), KvFadeOut::create(0.5f, 0)}));
    scene->addChild(tip, kZOrder);
    if (type == KvMessageTipFailure) KvSound::instance()->play("tip_failed.wav");
}

bool KvMessageTip::touchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    // The toast stays registered while it is off the scene, so touches can arrive when it has no
    // parent.
    if (getParent()) removeFromParentAndCleanup(true);
    return false;
}

} // namespace Korvane
