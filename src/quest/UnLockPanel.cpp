// The unlock announcement's animation, flying icons and closing tap.
#include "quest/UnLockPanel.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "model/Errand.h"
#include "model/UnLockPanelDelegate.h"
#include "ui/KvCartoon.h"
#include "ui/KvSprite.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

// An odd count puts the last icon on the centre and the others in pairs, 60 apart; an even count
// leaves the centre free and starts 30 to either side. With w = 600, three icons land at x 360,
// 240 and 300, four at 330, 270, 390 and 210. A count of 0 gives an empty list.
std::vector<eng::Point> UnLockPanel::iconTargets(std::size_t n, float w, float h) {
    std::vector<eng::Point> points;
    const float cx = w / 2, y = h / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // Icons 2k and 2k + 1 share step k, so the two of a pair sit equally far from the centre.
        const float step = static_cast<float>(i / 2);
        if (n % 2 == 1)
            points.emplace_back(i + 1 == n ? cx : cx + side * 60 * (step + 1), y);
        else
            points.emplace_back(cx + side * (30 + 60 * step), y);
    }
    return points;
}

// The stops come first because the sequences started here and the main animation's call-back hold
// a bare this pointer; none of them may fire once the panel is going away.
UnLockPanel::~UnLockPanel() {
    stopAllActions();
    if (m_main) m_main->stop();
    if (m_follow) m_follow->stop();
    KvRCManager::releaseResources(this, false);
    // Gone with its scene, closed or not.
    Errand::instance()->windowGone(static_cast<KvDialogPanel*>(this));
}

bool UnLockPanel::init(const std::vector<int>& ids, int kind) {
    if (!KvDialogPanel::init()) return false;
    // showUnLock(), called near the end of init(), reads the ids, the kind, the panel's size and
    // the dim layer, so all four must be in place before it.
    m_ids = ids;
    m_kind = kind;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    m_dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 100), win.width, win.height);
    addChild(m_dim);
    // The panel takes every touch while it is up.
    setIsTouchEnable(true);
    setTouchDelegate(this);

    const bool buildings = kind == 2;
    // Kind 2 has its own pair of animations and any other kind takes the second pair. Either
    // pointer may be null, which the steps below and animStopCall() allow for.
    m_main = KvCartoon::create(buildings ? "unlock_fanim" : "unlock_anim",
                               buildings ? "unlock_fanim" : "unlock_anim", nullptr, 0.083f);
    m_follow = KvCartoon::create(buildings ? "take_green" : "take_yellow",
                                 buildings ? "take_green" : "take_yellow", nullptr, 0.083f);
    if (m_main) {
        const float x = (win.width - m_main->getContentSize().width) / 2 + (buildings ? 22 : 12);
        m_main->setPosition(eng::Point(x, win.height / 2));
        m_dim->addChild(m_main);
    }
    if (m_follow) {
        eng::Point at = m_main ? m_main->getPosition() : eng::Point(win.width / 2, win.height / 2);
        m_follow->setPosition(at + (buildings ? eng::Point(16, -42) : eng::Point(28, -42)));
        // Placed now but held back: animStopCall() shows it and starts it.
        m_follow->stop();
        m_follow->setVisible(false);
        m_dim->addChild(m_follow);
    }
    // A main animation shorter than its cue frame calls back at its end instead: one waiting for a
    // frame that never comes would keep the panel up, taking every touch, for good.
    if (m_main && m_main->m_frameCount > 0) {
        // With the cue at frame 9, an animation of 12 frames calls back at 9, and one of 8 frames
        // passes 0, which means its end.
        const int frame = m_main->m_frameCount >= kFollowFrame ? kFollowFrame : 0;
        m_main->playEx(
            false, [this] { animStopCall(); }, frame);
    } else {
        // Nothing will call back here, so the follow-up starts at once; m_animDone would otherwise
        // stay false and onTouchUp() would refuse every tap.
        eng::logWarning("UnLockPanel", "no unlock animation for kind %d", kind);
        animStopCall();
    }
    showUnLock();
    return true;
}

// Reached from the main animation's call-back, or straight from init() when there is none to play.
// The follow-up then loops, and the flag set here is one of the two that onTouchUp() waits for.
void UnLockPanel::animStopCall() {
    if (m_main) m_main->stop();
    if (m_follow) {
        m_follow->setVisible(true);
        m_follow->play(true);
    }
    m_animDone = true;
}

void UnLockPanel::showUnLock() {
    const eng::Size win = getContentSize();
    std::vector<std::string> pictures;
    if (m_kind == 1) {
        std::vector<int> kept;
        eng::FileUtils* files = eng::FileUtils::instance();
        for (int id : m_ids) {
            std::string name = KvString::format("%d.png", id)->getCString();
            if (files->isFileExist(files->fullPathForFilename(name))) {
                kept.push_back(id);
                pictures.push_back(name);
            } else {
                eng::logWarning("UnLockPanel", "feature %d has no picture", id);
            }
        }
        // pictures grew in step with kept, so pictures[i] belongs to m_ids[i] below. Ids dropped
        // here also vanish from getIds() and take no place in the row of targets.
        m_ids = kept;
    }
    const std::vector<eng::Point> targets = iconTargets(m_ids.size(), win.width, win.height);
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        eng::Node* icon = nullptr;
        if (m_kind == 2) {
            icon = eng::Node::create();
            eng::SpriteFrame* frame =
                eng::SpriteFrameCache::instance()->spriteFrameByName("com_op_talent.png");
            KvSprite* back = frame ? KvSprite::spriteWithSpriteFrame(frame) : nullptr;
            if (back) {
                icon->setContentSize(back->getContentSize());
                back->setPosition(
                    eng::Point(back->getContentSize().width / 2, back->getContentSize().height / 2));
                icon->addChild(back);
            }
            std::string name = KvString::format("build_cate_%d.jpg", m_ids[i])->getCString();
            if (KvSprite* picture = KvSprite::spriteWithFile(name.c_str())) {
                picture->setPosition(
                    eng::Point(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
                icon->addChild(picture);
            }
            // With the anchor in the middle, the target point is where the icon's centre lands,
            // not its corner.
            icon->ignoreAnchorPointForPosition(false);
            icon->setAnchorPoint(eng::Point(0.5f, 0.5f));
        } else {
            icon = KvSprite::spriteWithFile(pictures[i].c_str());
        }
        // An empty node stands in for a picture that did not load, so m_icons keeps one entry per
        // id.
        if (!icon) icon = eng::Node::create();
        icon->setPosition(eng::Point(win.width / 2, win.height / 2));
        m_dim->addChild(icon);
        m_icons.push_back(icon);
        // The icons leave the centre together and land one after another, as each flight lasts 0.1
        // s longer than the one before: 0.05, 0.15, 0.25 s.
        icon->runAction(eng::Spawn::create(
            {eng::FadeIn::create(flyTime(i)), eng::MoveTo::create(flyTime(i), targets[i])}));
    }
    // For three icons the timer is 0.35 s, 0.1 s after the last landing. For none it is still 0.05
    // s, so a panel without icons becomes closable too.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(flyTime(m_ids.size())), eng::CallFunc::create([this] { showStopCall(); })}));
}

void UnLockPanel::showStopCall() {
    m_iconsShown = true;
    eng::logInfo("UnLockPanel", "unlock panel: %zu features shown (kind %d)", m_icons.size(), m_kind);
}

void UnLockPanel::showInScene() {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    if (!scene) return;
    scene->addChild(this, 10000);
    KvNodeHelper::setPostionToCenter(this, scene);
}

// The animation cue and the icon timer may finish in either order, so both flags are checked.
// m_closing stops a second tap during the 0.1 s fade from queuing another close.
void UnLockPanel::onTouchUp(eng::Node*, KvTouchEvent*) {
    if (!m_animDone || !m_iconsShown || m_closing) return;
    m_closing = true;
    runAction(
        eng::Sequence::create({eng::FadeOut::create(0.1f), eng::CallFunc::create([this] { closePanel(); })}));
}

void UnLockPanel::closePanel() {
    onClose();
}

void UnLockPanel::onClose() {
    // Leaving the parent can drop the last reference; this extra one keeps the object valid until
    // the release() below.
    retain();
    // Set here as well for a close that did not start with a tap, so that later taps are ignored.
    m_closing = true;
    eng::logInfo("UnLockPanel", "unlock panel: closed");
    if (m_unlockDelegate) m_unlockDelegate->onUnLockPanelClose(m_kind);
    KvDialogPanel::onClose();
    release();
}

} // namespace Korvane
