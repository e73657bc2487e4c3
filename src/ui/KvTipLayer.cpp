/*
 * Places a content node next to a target and watches touches to know when to go away. The content
 * sits in a holder layer that is sized and moved by changeTarget, which also registers the tip for
 * touches. Touches are observed without being claimed, and leaving the stage or destruction ends
 * the registration.
 */
#include "ui/KvTipLayer.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvUILayer.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace Korvane {

namespace {
constexpr int kTouchPriority = 100;
constexpr int kTipZ = 10000;
} // namespace

KvTipLayer* KvTipLayer::create(eng::Node* target, eng::Node* content, const eng::Point& offset) {
    KvTipLayer* layer = new KvTipLayer();
    return eng::finishCreate(layer, layer->initWithTargetContent(target, content, offset));
}

KvTipLayer::~KvTipLayer() {
    // A layer that never entered a scene gets no onExit, although init has already registered it.
    leaveDispatcher();
}

bool KvTipLayer::initWithTargetContent(eng::Node* target, eng::Node* content, const eng::Point& offset) {
    if (!content || !eng::Node::init()) return false;
    m_offset = offset;
    setContentSize(eng::Director::instance()->getWinSize());
    m_holder = KvUILayer::create();
    addChild(m_holder);
    m_content = content;
    content->setAnchorPoint(eng::Point(0, 0));
    content->setPosition(eng::Point(0, 0));
    m_holder->addChild(content);
    // Comes last because it reads the content's size and moves the holder, so both must be set by
    // now.
    changeTarget(target);
    return true;
}

void KvTipLayer::changeTarget(eng::Node* target) {
    m_target = target;
    eng::TouchDispatcher* dispatcher = eng::Director::instance()->getTouchDispatcher();
    // The check lets changeTarget be called repeatedly without registering twice.
    if (!dispatcher->isRegistered(this)) dispatcher->addTargetedDelegate(this, kTouchPriority, false);
    eng::Size content = m_content->getContentSize();
    // The holder starts at window size and takes every touch over its area, so it must shrink to
    // the content to let outside touches through.
    m_holder->setContentSize(content);
    if (!target) return;
    eng::Size win = eng::Director::instance()->getWinSize();
    eng::Point t = target->convertToWorldSpace(eng::Point(0, 0));
    eng::Size ts = target->getContentSize();
    // Compares the free space on both sides. In an 800 by 600 window, a target of 100 by 50 at
    // (600, 100) has 600 free on the left and 100 on the right, so content 200 wide with offset
    // (10, 5) goes to x 390. Below there is 100 and above 450, so y is 95.
    float x =
        t.x > win.width - (t.x + ts.width) ? t.x - content.width - m_offset.x : t.x + ts.width + m_offset.x;
    float y = t.y > win.height - (t.y + ts.height) ? t.y + ts.height - content.height + m_offset.y
                                                   : t.y - m_offset.y;
    // The lower bound is applied last, so content larger than the window starts at 0.
    x = std::max(0.0f, std::min(x, win.width - content.width));
    y = std::max(0.0f, std::min(y, win.height - content.height));
    m_holder->setPosition(eng::Point(x, y));
}

void KvTipLayer::showInScene() {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    if (scene && !getParent()) scene->addChild(this, kTipZ);
}

void KvTipLayer::onTouchOutContent() {
    // This may drop the last reference to the layer, so nothing may use its members afterwards;
    // touchBegan only returns.
    if (m_removeWhenTouchedOutside) removeFromParentAndCleanup(true);
}

bool KvTipLayer::touchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!KvNodeHelper::touchInNode(m_content, touch, eng::Size(0, 0))) onTouchOutContent();
    return false;
}

void KvTipLayer::onExit() {
    leaveDispatcher();
    eng::Node::onExit();
}

void KvTipLayer::leaveDispatcher() {
    eng::TouchDispatcher* dispatcher = eng::Director::instance()->getTouchDispatcher();
    if (dispatcher && dispatcher->isRegistered(this)) dispatcher->removeDelegate(this);
}

} // namespace Korvane
