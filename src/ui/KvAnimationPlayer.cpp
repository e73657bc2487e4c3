// The canned node animations; see KvAnimationPlayer.h.
#include "ui/KvAnimationPlayer.h"

#include "ui/KvFadeIn.h"
#include "ui/KvFadeOut.h"
#include "ui/KvFadeTo.h"

#include "ui/KvSprite.h"

#include "frame/KvNodeHelper.h"

#include "engine/BezierTo.h"
#include "engine/CallFuncN.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EaseIn.h"
#include "engine/EaseOut.h"
#include "engine/EaseSineOut.h"
#include "engine/Hide.h"
#include "engine/JumpBy.h"
#include "engine/JumpTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/OrbitCamera.h"
#include "engine/RGBAProtocol.h"
#include "engine/RemoveSelf.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleBy.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/TintTo.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace Korvane {

// Filled by the first call of sharedAnimationPlayer(); null until then.
KvAnimationPlayer* KvAnimationPlayer::s_pShared = nullptr;

namespace {

// A share in [0, 1) from the C library's generator.
float randomShare() {
    // The remainder gives steps of a thousandth: a draw of 2345678 leaves 678 and returns 0.678,
    // and the highest result is 0.999.
    return float(lrand48() % 1000) / 1000.0f;
}

// A sequence of the actions that are given; a missing call-back is simply left out.
eng::Sequence* sequence(std::initializer_list<eng::FiniteTimeAction*> actions) {
    std::vector<eng::FiniteTimeAction*> present;
    present.reserve(actions.size());
    for (eng::FiniteTimeAction* action : actions)
        if (action) present.push_back(action);
    return eng::Sequence::create(present);
}

eng::Point screenPosition(eng::Node* node) {
    return KvNodeHelper::getPositionInScreen(node, true);
}

eng::Size winSize() {
    return eng::Director::instance()->getWinSize();
}

float height(eng::Node* node) {
    return node->getContentSize().height;
}

// The bezier flight onto end: hidden for the delay when there is one, then along an arc that rises
// 140 over the start in its first third, for 0.55 s; with fade it fades out and removes itself after
// the call-back.
void flyArc(eng::Node* node, const eng::Point& end, float delay, bool fade, eng::FiniteTimeAction* callback) {
    // The end must be in the same coordinates as the node's position, that is, in its parent's
    // space. From (100, 100) to (400, 400) the control points are about (200, 240) and (300, 300).
    eng::Point start = node->getPosition();
    float dx = end.x - start.x, dy = end.y - start.y;
    eng::BezierConfig path;
    path.controlPoint1 = eng::Point(start.x + dx * 0.3333f, start.y + 140);
    path.controlPoint2 = eng::Point(start.x + dx * 0.6666f, start.y + dy * 0.6666f);
    path.endPosition = end;
    // Without a delay neither Hide nor Show is added, so the node's visibility is left as it was.
    bool wait = delay > 0;
    node->runAction(
        sequence({wait ? eng::Hide::create() : nullptr, wait ? eng::DelayTime::create(delay) : nullptr,
                  wait ? eng::Show::create() : nullptr, eng::BezierTo::create(0.55f, path),
                  fade ? KvFadeOut::create(0.2f, 0) : nullptr, callback,
                  fade ? eng::RemoveSelf::create(true) : nullptr}));
}

} // namespace

KvAnimationPlayer* KvAnimationPlayer::sharedAnimationPlayer() {
    if (!s_pShared) s_pShared = new KvAnimationPlayer();
    return s_pShared;
}

// The node ends at scale 1 whatever scale it had before the call.
void KvAnimationPlayer::dialogShow(eng::Node* node, eng::FiniteTimeAction* callback) {
    if (!node) return;
    node->setScale(0.1f);
    node->runAction(sequence({eng::EaseSineOut::create(eng::ScaleTo::create(0.2f, 1.0f)), callback}));
}

// Overshoots to 1.2, dips to 0.9 and settles at 1.0, 0.32 s in all, before the call-back runs.
void KvAnimationPlayer::dialogShowAndRebound(eng::Node* node, eng::FiniteTimeAction* callback) {
    if (!node) return;
    node->setScale(0.1f);
    node->runAction(sequence({eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.08f, 0.9f),
                              eng::ScaleTo::create(0.04f, 1.0f), callback}));
}

void KvAnimationPlayer::dialogClose(eng::Node* node) {
    if (!node) return;
    // The slight shrink runs beside the fade. Both last 0.1 s, so the removal at the end of the
    // fade does not cut the shrink short.
    node->runAction(eng::ScaleTo::create(0.1f, 0.95f));
    node->runAction(sequence({KvFadeTo::create(0.1f, 0), eng::RemoveSelf::create(true)}));
}

// Two actions run side by side and end together. With a duration of 1 s the node rises 40 over the
// whole second and fades during the second half. The fade ends by hiding a node that stays, while
// the rise ends by removing one that goes.
void KvAnimationPlayer::upFadeHide(eng::Node* node, float duration, bool remove) {
    if (!node) return;
    node->runAction(sequence({eng::DelayTime::create(duration / 2), KvFadeOut::create(duration / 2, 0),
                              remove ? nullptr : eng::Hide::create()}));
    node->runAction(sequence({eng::MoveBy::create(duration, eng::Point(0, 40)),
                              remove ? eng::RemoveSelf::create(true) : nullptr}));
}

// The node is neither hidden nor removed here: it stays faded out and 40 higher, and what becomes
// of it is up to the caller or the call-back.
void KvAnimationPlayer::upFadeHideEx(eng::Node* node, float duration, eng::FiniteTimeAction* callback) {
    if (!node) return;
    node->runAction(sequence({eng::DelayTime::create(duration / 2), KvFadeOut::create(duration / 2, 0)}));
    node->runAction(sequence({eng::MoveBy::create(duration, eng::Point(0, 40)), callback}));
}

// Up to three actions share one time line. With a delay of 0.5 s and a duration of 1 s the rise
// runs from 0.5 to 1.5 s and the fade from 1.0 to 1.5 s, so the node is gone from sight when the
// rise's sequence removes it.
void KvAnimationPlayer::upFadeHide(eng::Node* node, float duration, float delay, bool grow) {
    if (!node) return;
    node->runAction(
        sequence({eng::DelayTime::create(delay + duration / 2), KvFadeOut::create(duration / 2, 0)}));
    if (grow) {
        // ScaleBy is relative, so its reverse brings the node back to the scale it had. The swell
        // takes 0.4 s, starting when the delay is over.
        eng::ScaleBy* up = eng::ScaleBy::create(0.2f, 1.2f);
        node->runAction(sequence({eng::DelayTime::create(delay), up, up->reverse()}));
    }
    bool wait = delay > 0;
    node->runAction(
        sequence({wait ? eng::Hide::create() : nullptr, wait ? eng::DelayTime::create(delay) : nullptr,
                  wait ? eng::Show::create() : nullptr, eng::MoveBy::create(duration, eng::Point(0, 20)),
                  eng::RemoveSelf::create(true)}));
}

// Runs until the action is stopped; one cycle takes twice the duration. The action has no tag, so
// a later call adds another one instead of replacing it.
void KvAnimationPlayer::flash(eng::Node* node, float duration) {
    if (!node) return;
    node->runAction(
        eng::RepeatForever::create(sequence({KvFadeOut::create(duration, 0), KvFadeIn::create(duration)})));
}

// Each cycle ends at full opacity, even if the node was partly transparent before.
void KvAnimationPlayer::flashTo(eng::Node* node, std::uint8_t opacity, float duration) {
    if (!node) return;
    node->runAction(eng::RepeatForever::create(
        sequence({KvFadeTo::create(duration, opacity), KvFadeTo::create(duration, 255)})));
}

// The two moves cancel out, so each one-second cycle ends where it began. A negative distance
// starts downwards.
void KvAnimationPlayer::slowFloat(eng::Node* node, float distance) {
    if (!node) return;
    node->runAction(
        eng::RepeatForever::create(sequence({eng::MoveBy::create(0.5f, eng::Point(0, distance)),
                                             eng::MoveBy::create(0.5f, eng::Point(0, -distance))})));
}

// Moves along x: distance to the side in half a second, then back, with no change in height.
void KvAnimationPlayer::slowFloatY(eng::Node* node, float distance) {
    if (!node) return;
    node->runAction(
        eng::RepeatForever::create(sequence({eng::MoveBy::create(0.5f, eng::Point(distance, 0)),
                                             eng::MoveBy::create(0.5f, eng::Point(-distance, 0))})));
}

void KvAnimationPlayer::delayRemoveNode(eng::Node* node, float delay) {
    if (!node) return;
    node->runAction(sequence({eng::DelayTime::create(delay), eng::RemoveSelf::create(true)}));
}

void KvAnimationPlayer::MoveToPoint(eng::Node* node, float duration, const eng::Point& point,
                                    eng::FiniteTimeAction* callback) {
    if (!node) return;
    node->runAction(sequence({eng::MoveTo::create(duration, point), callback}));
}

// Meant for a node anchored at its top edge, in a parent that starts at the window's corner. In a
// window 640 high, a node 80 high starts at y 720, just out of sight, and stops at 640.
void KvAnimationPlayer::inTop(eng::Node* node, float duration, eng::FiniteTimeAction* callback) {
    if (!node) return;
    float x = node->getPositionX();
    float top = winSize().height;
    node->setPosition(eng::Point(x, top + height(node)));
    node->runAction(sequence({eng::MoveTo::create(duration, eng::Point(x, top)), callback}));
}

// The way back from inTop(). The call-back comes before the removal, so it still finds the node in
// its parent.
void KvAnimationPlayer::outTop(eng::Node* node, float duration, bool remove,
                               eng::FiniteTimeAction* callback) {
    if (!node) return;
    eng::Point to(node->getPositionX(), winSize().height + height(node));
    node->runAction(sequence(
        {eng::MoveTo::create(duration, to), callback, remove ? eng::RemoveSelf::create(true) : nullptr}));
}

// Starts one node height below the parent's origin and ends at y 0, which shows a node anchored at
// its bottom edge in full.
void KvAnimationPlayer::inBottom(eng::Node* node, float duration, eng::FiniteTimeAction* callback) {
    if (!node) return;
    float x = node->getPositionX();
    node->setPosition(eng::Point(x, -height(node)));
    node->runAction(sequence({eng::MoveTo::create(duration, eng::Point(x, 0)), callback}));
}

void KvAnimationPlayer::outBottom(eng::Node* node, float duration, bool remove,
                                  eng::FiniteTimeAction* callback) {
    if (!node) return;
    eng::Point to(node->getPositionX(), -height(node));
    node->runAction(sequence(
        {eng::MoveTo::create(duration, to), callback, remove ? eng::RemoveSelf::create(true) : nullptr}));
}

// Starts a full window width to the right and ends at x 0, so it suits a page anchored at its left
// edge. The height is kept.
void KvAnimationPlayer::inRight(eng::Node* node, float duration, eng::FiniteTimeAction* callback) {
    if (!node) return;
    float y = node->getPositionY();
    node->setPosition(eng::Point(winSize().width, y));
    node->runAction(sequence({eng::MoveTo::create(duration, eng::Point(0, y)), callback}));
}

// The end point is where inRight() starts, so the two can be used as a pair on the same page.
void KvAnimationPlayer::outRight(eng::Node* node, float duration, bool remove,
                                 eng::FiniteTimeAction* callback) {
    if (!node) return;
    eng::Point to(winSize().width, node->getPositionY());
    node->runAction(sequence(
        {eng::MoveTo::create(duration, to), callback, remove ? eng::RemoveSelf::create(true) : nullptr}));
}

// A fresh sprite makes the flight through the running scene; from and to only supply positions and
// are not changed. Nothing happens without both nodes, a frame and a running scene.
void KvAnimationPlayer::flyTo(eng::Node* from, eng::Node* to, eng::SpriteFrame* frame,
                              const std::function<void(eng::Node*)>& callback) {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    if (!from || !to || !frame || !scene) return;
    KvSprite* sprite = KvSprite::spriteWithSpriteFrame(frame);
    if (!sprite) return;
    // Both positions are read once, before the start, so a target that moves during the flight is
    // not followed.
    eng::Point start = screenPosition(from);
    eng::Point end = screenPosition(to);
    sprite->setPosition(start);
    scene->addChild(sprite, 10000);
    float minX = std::min(start.x, end.x), minY = std::min(start.y, end.y);
    float spanX = std::fabs(end.x - start.x), spanY = std::fabs(end.y - start.y);
    eng::BezierConfig path;
    path.controlPoint1 = start;
    // A random point in the box spanned by start and end gives each flight its own curve. From
    // (100, 500) to (400, 100), shares of 0.5 and 0.25 give (250, 200).
    path.controlPoint2 = eng::Point(minX + spanX * randomShare(), minY + spanY * randomShare());
    path.endPosition = end;
    // The sprite grows on the spot for 0.1 s and then flies for 0.55 s. The call-back runs on
    // landing, with the sprite still in the scene; the shrink and the removal follow.
    sprite->runAction(sequence({eng::ScaleTo::create(0.1f, 1.5f),
                                eng::EaseOut::create(eng::BezierTo::create(0.55f, path), 2),
                                callback ? eng::CallFuncN::create(callback) : nullptr,
                                eng::ScaleTo::create(0.1f, 1.0f), eng::RemoveSelf::create(true)}));
}

void KvAnimationPlayer::MoveNodeToNode(eng::Node* node, eng::Node* to, float duration, bool fade,
                                       eng::FiniteTimeAction* callback) {
    if (!node || !to) return;
    // A duration of 0 or less selects the flight time that the bezier flights use.
    if (duration <= 0) duration = 0.55f;
    // The call-back runs before the removal: a removed node's sequence stops there.
    node->runAction(sequence({eng::MoveTo::create(duration, screenPosition(to)),
                              fade ? KvFadeOut::create(0.2f, 0) : nullptr, callback,
                              fade ? eng::RemoveSelf::create(true) : nullptr}));
}

void KvAnimationPlayer::bezierNodeToNode(eng::Node* node, eng::Node* to, float delay, bool fade,
                                         eng::FiniteTimeAction* callback) {
    if (!node || !to) return;
    // With equal anchors, equal positions make the two nodes line up on arrival. The node keeps
    // the new anchor afterwards.
    node->setAnchorPoint(to->getAnchorPoint());
    flyArc(node, screenPosition(to), delay, fade, callback);
}

void KvAnimationPlayer::bezierNodeToPosition(eng::Node* node, const eng::Point& point, float delay,
                                             eng::FiniteTimeAction* callback) {
    if (!node) return;
    // No fade, so the node stays visible at the point and in its parent, and its anchor is left
    // alone.
    flyArc(node, point, delay, false, callback);
}

void KvAnimationPlayer::bezierNodeToNodeRandom(eng::Node* node, eng::Node* to, bool showTarget) {
    if (!node || !to) return;
    node->setAnchorPoint(to->getAnchorPoint());
    eng::Point start = node->getPosition();
    eng::Point end = screenPosition(to);
    float dx = end.x - start.x, dy = end.y - start.y;
    eng::BezierConfig path;
    // Both control points lie on the straight line, at about one and two thirds: from (0, 0) to
    // (300, 150) they are (100, 50) and (200, 100). The node therefore flies straight, at a nearly
    // even pace.
    path.controlPoint1 = eng::Point(start.x + dx * 0.3333f, start.y + dy * 0.3333f);
    path.controlPoint2 = eng::Point(start.x + dx * 0.6666f, start.y + dy * 0.6666f);
    path.endPosition = end;
    node->runAction(sequence(
        {eng::BezierTo::create(0.55f, path), KvFadeOut::create(0.2f, 0), eng::RemoveSelf::create(true)}));
    // The wait equals the flight time, so the target appears as the node arrives and begins to
    // fade. Nothing here hides it first; that is up to the caller.
    if (showTarget) to->runAction(sequence({eng::DelayTime::create(0.55f), eng::Show::create()}));
}

void KvAnimationPlayer::shock(eng::Node* node, bool throttle) {
    if (!node) return;
    long long now = eng::Clock::unixTime();
    // The time stamp belongs to the player, not to the node: a throttled call is dropped if any
    // node was shocked within the same clock second. Calls without throttle set the stamp too.
    if (throttle && now == m_lastShock) return;
    m_lastShock = now;
    // A shock still running is stopped, so two never add their offsets on one node.
    node->stopActionByTag(kShockTag);
    // The sideways steps 5, -5, -5 and 5 add up to 0, so a complete run of 0.3 s ends where it
    // started.
    eng::Action* action = sequence({eng::JumpBy::create(0.075f, eng::Point(5, 0), 10, 1),
                                    eng::JumpBy::create(0.075f, eng::Point(-5, 0), 10, 1),
                                    eng::JumpBy::create(0.075f, eng::Point(-5, 0), 10, 1),
                                    eng::JumpBy::create(0.075f, eng::Point(5, 0), 10, 1)});
    action->setTag(kShockTag);
    node->runAction(action);
}

void KvAnimationPlayer::shake(eng::Node* node, float angle, int tag) {
    if (!node) return;
    // Each quarter turn of the cycle gets its own time between 0.05 and 0.08 s, drawn once when
    // the action is built, so nodes shaken together drift out of step. The four angles add up to
    // 0.
    auto time = [] { return 0.05f + 0.03f * randomShare(); };
    eng::Action* action = eng::RepeatForever::create(
        sequence({eng::RotateBy::create(time(), angle), eng::RotateBy::create(time(), -angle),
                  eng::RotateBy::create(time(), -angle), eng::RotateBy::create(time(), angle)}));
    // The caller picks the tag and can stop the endless shake with it. An earlier action with the
    // same tag is not stopped here.
    action->setTag(tag);
    node->runAction(action);
}

void KvAnimationPlayer::stretch(eng::Node* node, float factor, int axis) {
    if (!node) return;
    // Axis 0 scales both ways, 1 only x, and any other value only y: a factor of 1.2 with axis 1
    // gives (1.2, 1). Each 1.4 s cycle returns to scale 1, not to the scale the node had before.
    float sx = axis == 0 || axis == 1 ? factor : 1;
    float sy = axis == 0 || (axis != 1) ? factor : 1;
    node->runAction(eng::RepeatForever::create(
        sequence({eng::ScaleTo::create(0.7f, sx, sy), eng::ScaleTo::create(0.7f, 1, 1)})));
}

void KvAnimationPlayer::flashByColor(eng::Node* node, const eng::Color3B& color) {
    // A null node and one without a colour both end here, as the cast gives null for either.
    auto* rgba = dynamic_cast<eng::RGBAProtocol*>(node);
    if (!rgba) return;
    // During a running flash the current colour is a half-way tint, which must not be taken for
    // the node's own. The restart therefore sets white first, and white is what the new flash
    // returns to.
    if (node->getActionByTag(kFlashByColorTag)) {
        rgba->setColor(eng::Color3B::WHITE);
        node->stopActionByTag(kFlashByColorTag);
    }
    eng::Color3B own = rgba->getColor();
    eng::Action* action = eng::Repeat::create(sequence({eng::TintTo::create(0.05f, color.r, color.g, color.b),
                                                        eng::TintTo::create(0.05f, own.r, own.g, own.b)}),
                                              3);
    action->setTag(kFlashByColorTag);
    node->runAction(action);
}

// The node stays hidden for 0.05 to 2.05 s, so that several started together come out one by one.
// It then makes a single jump of 0.5 s that lands at endY.
void KvAnimationPlayer::erupt(eng::Node* node, float height, float range, float endY) {
    if (!node) return;
    node->setVisible(false);
    const double kScale = 2147483648.0; // 2^31, the generator's range
    float delay = 0.05f + 2.0f * float(double(lrand48()) / kScale);
    // The shift is at most half the range, and a separate draw picks the side. With a range of 100
    // and a share of 0.5 the node lands 25 to the right or, on an odd draw, 25 to the left.
    float shift = float(double(lrand48()) / kScale) * range / 2;
    if (lrand48() % 2) shift = -shift;
    eng::Point to(node->getPositionX() + shift, endY);
    node->runAction(sequence(
        {eng::DelayTime::create(delay), eng::Show::create(), eng::JumpTo::create(0.5f, to, height, 1)}));
}

void KvAnimationPlayer::diffuse(eng::Sprite* sprite, int count, float delay) {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    if (!sprite || !scene || !sprite->getTexture()) return;
    // A batch draws its children from one texture, so it is made from the sprite's own, which the
    // copies share through the same frame.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::createWithTexture(sprite->getTexture());
    if (!batch) return;
    scene->addChild(batch, 10000);
    eng::Point start = screenPosition(sprite);
    eng::Size half(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2);
    eng::Size win = winSize();
    for (int i = 0; i < count; ++i) {
        eng::Sprite* copy = eng::Sprite::createWithSpriteFrame(sprite->displayFrame());
        if (!copy) continue;
        float angle = randomShare() * 2 * float(M_PI);
        float c = std::cos(angle), s = std::sin(angle);
        // Each copy starts on the ellipse that fits the sprite's size and flies outwards at the
        // same angle, by half to one whole window size along each axis.
        eng::Point from(start.x + c * half.width, start.y + s * half.height);
        eng::Point to(from.x + c * win.width * (0.5f + 0.5f * randomShare()),
                      from.y + s * win.height * (0.5f + 0.5f * randomShare()));
        float time = 0.35f + 0.65f * randomShare();
        copy->setPosition(from);
        batch->addChild(copy);
        // The ease makes the copies start slowly and speed up while they grow to 1.5 times their
        // size.
        copy->runAction(sequence({delay > 0 ? eng::DelayTime::create(delay) : nullptr,
                                  eng::Spawn::create({eng::EaseIn::create(eng::MoveTo::create(time, to), 3),
                                                      eng::ScaleTo::create(time, 1.5f)})}));
        // A separate endless action, so the copies spin during the delay as well, at 400 degrees a
        // second.
        copy->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.01f, 4)));
    }
    // Removing the batch takes all the copies with it. It goes 0.35 s after the delay, the
    // shortest flight time drawn above.
    batch->runAction(sequence({eng::DelayTime::create(delay + 0.35f), eng::RemoveSelf::create(true)}));
}

// The front turns a quarter until it is edge-on and hides at 0.4 s; at that moment the back
// appears edge-on and turns the last quarter to face the viewer, from 270 to 360 degrees or from
// 90 to 0. Either node may be null. The back should be hidden beforehand, as nothing here does it.
void KvAnimationPlayer::flipxNode3D(int direction, eng::Node* front, eng::Node* back,
                                    eng::FiniteTimeAction* frontCallback,
                                    eng::FiniteTimeAction* backCallback) {
    float turn = direction > 0 ? 90.0f : -90.0f;
    // The second wait of 0.4 s holds the front's call-back until the back has finished its turn,
    // 0.8 s after the start.
    if (front)
        front->runAction(sequence({eng::OrbitCamera::create(0.4f, 1, 0, 0, turn, 0, 0), eng::Hide::create(),
                                   eng::DelayTime::create(0.4f), frontCallback}));
    if (back)
        back->runAction(
            sequence({eng::DelayTime::create(0.4f), eng::Show::create(),
                      eng::OrbitCamera::create(0.4f, 1, 0, direction > 0 ? 270.0f : 90.0f, turn, 0, 0),
                      backCallback}));
}

void KvAnimationPlayer::showVisible(eng::Node* node, bool visible, bool animated) {
    if (!node) return;
    // An earlier fade is ended first; a fade-out left running would hide the node again after a
    // later call to show it.
    node->stopActionByTag(kShowVisibleTag);
    if (!animated) {
        node->setVisible(visible);
        // Full opacity is restored in both cases, so a fade stopped half-way leaves no trace when
        // the node is next shown.
        nodeSetChildOpacity(255, node);
        return;
    }
    // Show has to come before the fade-in, or the fade would run unseen; Hide comes after the
    // fade-out for the same reason.
    eng::Action* action = visible ? sequence({eng::Show::create(), KvFadeIn::create(0.3f)})
                                  : sequence({KvFadeOut::create(0.3f, 0), eng::Hide::create()});
    action->setTag(kShowVisibleTag);
    node->runAction(action);
}

} // namespace Korvane
