// The menu button's slides, reveal and item layout.
#include "ui/KvMenuButton.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvMenuButtonDelegate.h"
#include "ui/KvSprite.h"

#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/EaseIn.h"
#include "engine/EaseOut.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RotateTo.h"
#include "engine/Sequence.h"

#include <algorithm>

namespace Korvane {

namespace {

// Slides a row and a column of buttons out from a trigger and back, and relays their clicks. Items
// are added first, then an array call places them and stores the strip sizes that expand uses as
// its travel distance. Move actions shift the strips while update resizes their clip areas each
// frame to follow; afterSlide ends either direction. The trigger and the items all report to
// onButtonClick. This constant is the length in seconds of one slide step.
constexpr float kSlide = 0.2f;
const char* const kOpenSound = "menu_open.wav";
const char* const kCloseSound = "menu_close.wav";

} // namespace

KvMenuButton* KvMenuButton::create() {
    auto* menu = new KvMenuButton();
    return eng::finishCreate(menu, menu->init());
}

bool KvMenuButton::init() {
    if (!eng::Node::init()) return false;
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    m_trigger =
        KvButton::buttonWithImages("ui_start_btn.png", "ui_start_btn.png", "ui_start_btn.png", kOpenSound);
    if (!m_trigger) {
        eng::logWarning("KvMenuButton", "no picture ui_start_btn.png");
        return false;
    }
    m_trigger->setAnchorPoint(eng::Point(0.5f, 0));
    m_trigger->setPosition(eng::Point(win.width - m_trigger->getContentSize().width * 0.5f - 6, 0));
    m_trigger->m_delegate = this;
    addChild(m_trigger, 1);
    m_plus = KvSprite::spriteWithFile("ui_start_add.png");
    if (m_plus) {
        m_plus->setPosition(eng::Point(triggerX(), m_trigger->getPositionY() + triggerHeight() * 0.5f));
        addChild(m_plus, 2);
    }
    m_bottomStrip = KvClipLayer::create();
    // Width 0 at the trigger's centre is the closed state: the clip area has nothing to show until
    // update widens it.
    m_bottomStrip->setContentSize(eng::Size(0, kStripHeight));
    m_bottomStrip->setAnchorPoint(eng::Point(0, 0));
    m_bottomStrip->setPosition(eng::Point(triggerX(), 0));
    m_bottomStrip->setVisible(false);
    addChild(m_bottomStrip);
    m_rightColumn = KvClipLayer::create();
    m_rightColumn->setContentSize(eng::Size(kColumnWidth, 0));
    // Needed for the anchor below to count. With the top-right corner as anchor, the column's y is
    // its top edge, and update reads the height to reveal from that.
    m_rightColumn->ignoreAnchorPointForPosition(false);
    m_rightColumn->setAnchorPoint(eng::Point(1, 1));
    m_rightColumn->setPosition(eng::Point(triggerX() + triggerWidth() * 0.5f, triggerHeight()));
    m_rightColumn->setVisible(false);
    addChild(m_rightColumn);
    return true;
}

float KvMenuButton::triggerX() const {
    return m_trigger->getPositionX();
}

float KvMenuButton::triggerWidth() const {
    return m_trigger->getContentSize().width;
}

float KvMenuButton::triggerHeight() const {
    return m_trigger->getContentSize().height;
}

// The button's user data is taken over to hold its own delegate, so it must not carry anything
// else. Set the delegate before adding, and add a button once only: a second add would store the
// menu as the button's own delegate. The item gets its place only with the next array call.
void KvMenuButton::addItem(KvButton* button, KvClipLayer* strip, std::vector<KvButton*>& list) {
    if (!button) return;
    list.push_back(button);
    strip->addChild(button);
    button->setUserData(button->m_delegate);
    button->m_delegate = this;
}

void KvMenuButton::addBottomItem(KvButton* button) {
    addItem(button, m_bottomStrip, m_bottomItems);
}

void KvMenuButton::addRightItem(KvButton* button) {
    addItem(button, m_rightColumn, m_rightItems);
}

void KvMenuButton::removeItem(KvButton* button) {
    if (!button) return;
    auto inBottom = std::find(m_bottomItems.begin(), m_bottomItems.end(), button);
    auto inRight = std::find(m_rightItems.begin(), m_rightItems.end(), button);
    if (inBottom == m_bottomItems.end() && inRight == m_rightItems.end()) return;
    if (inBottom != m_bottomItems.end()) m_bottomItems.erase(inBottom);
    if (inRight != m_rightItems.end()) m_rightItems.erase(inRight);
    // Handed back before the removal below, which may release the button. The remaining items keep
    // their places until the strip is arranged again.
    button->m_delegate = static_cast<KvButtonDelegate*>(button->getUserData());
    button->setUserData(nullptr);
    button->removeFromParentAndCleanup(true);
}

// Items with tag 0 are hidden and take no slot. A hidden item with another tag keeps its slot
// unless visibleOnly is set. Three placed items stand at x 21, 68 and 115.
void KvMenuButton::layBottom(bool visibleOnly) {
    int placed = 0;
    for (KvButton* item : m_bottomItems) {
        if (item->getTag() == 0) {
            item->setVisible(false);
            continue;
        }
        if (visibleOnly && !item->isVisible()) continue;
        item->setAnchorPoint(eng::Point(0.5f, 0));
        item->setPosition(eng::Point(placed * kItemWidth + 21, 0));
        ++placed;
    }
    // The strip ends at the trigger's centre, so half a trigger width is added for the part under
    // it: three items and a trigger 60 wide give 141 + 30 = 171.
    m_bottomSize = eng::Size(placed * kItemWidth + triggerWidth() * 0.5f, kStripHeight);
}

// Same rules as the row, stacked upwards from the bottom: three items stand at y 0, 45 and 90 and
// the column is 135 high. x 21 is the middle of the 42 wide column.
void KvMenuButton::layRight(bool visibleOnly) {
    int placed = 0;
    for (KvButton* item : m_rightItems) {
        if (item->getTag() == 0) {
            item->setVisible(false);
            continue;
        }
        if (visibleOnly && !item->isVisible()) continue;
        item->setAnchorPoint(eng::Point(0.5f, 0));
        item->setPosition(eng::Point(21, placed * kItemHeight));
        ++placed;
    }
    m_rightSize = eng::Size(kColumnWidth, placed * kItemHeight);
}

void KvMenuButton::arrayBottomItem() {
    layBottom(false);
}

void KvMenuButton::arrayBottomItemVisible() {
    layBottom(true);
}

void KvMenuButton::arrayRightItem() {
    layRight(false);
}

void KvMenuButton::arrayRightItemVisible() {
    layRight(true);
}

void KvMenuButton::startReveal() {
    // Taken off first, because a slide reversed halfway starts the reveal while the previous one
    // is still scheduled.
    unscheduleUpdate();
    m_revealing = true;
    scheduleUpdate();
}

void KvMenuButton::expand() {
    if (m_expanded) return;
    m_expanded = true;
    // A close that is still running would otherwise go on moving the strips and call afterSlide in
    // the middle of the opening.
    m_bottomStrip->stopAllActions();
    m_rightColumn->stopAllActions();
    m_bottomStrip->setVisible(true);
    m_rightColumn->setVisible(true);
    // Told before the strip sizes are read below, so a delegate that arranges the items here still
    // gets the right travel.
    if (m_delegate) m_delegate->onBeginExpand(true);
    const float tx = triggerX();
    const float tw = triggerWidth();
    const float th = triggerHeight();
    // Goes 10 points too far and then settles back. With a trigger 50 high and a column of 135,
    // the top edge rises to 195 and rests at 185.
    m_rightColumn->runAction(eng::Sequence::create(
        {eng::EaseOut::create(
             eng::MoveTo::create(kSlide, eng::Point(tx + tw * 0.5f, th + m_rightSize.height + 10)), 3),
         eng::EaseIn::create(eng::MoveBy::create(kSlide, eng::Point(0, -10)), 0.3f)}));
    // How far the row overshoots. For a trigger 60 wide at x 400 and a row of 171, k is 25: the
    // strip runs to 204 and comes back to 229, its full width left of the trigger.
    const float k = tw * 0.25f + 10;
    // Only this sequence calls afterSlide. Both strips take two steps of kSlide, so one call at
    // the end serves for both.
    m_bottomStrip->runAction(eng::Sequence::create(
        {eng::EaseOut::create(eng::MoveTo::create(kSlide, eng::Point(tx - m_bottomSize.width - k, 0)), 3),
         eng::EaseIn::create(eng::MoveBy::create(kSlide, eng::Point(k, 0)), 0.3f),
         eng::CallFunc::create([this] { afterSlide(); })}));
    if (m_plus) {
        m_plus->stopAllActions();
        m_plus->runAction(eng::RotateTo::create(kSlide, 45));
    }
    startReveal();
    // Keeps the trigger looking pressed for as long as the menu is open; the sound set below is
    // for the next tap, which closes it.
    m_trigger->m_heldState = KvButtonStatePressed;
    m_trigger->changeTitleColor(KvButtonStatePressed);
    m_trigger->setClickSound(kCloseSound);
}

void KvMenuButton::close() {
    if (!m_expanded) return;
    m_expanded = false;
    m_bottomStrip->stopAllActions();
    m_rightColumn->stopAllActions();
    m_bottomStrip->setVisible(true);
    m_rightColumn->setVisible(true);
    if (m_delegate) m_delegate->onBeginExpand(false);
    const float tx = triggerX();
    // One plain step without overshoot, back to the resting places that init and closeJust use.
    m_rightColumn->runAction(
        eng::MoveTo::create(kSlide, eng::Point(tx + triggerWidth() * 0.5f, triggerHeight())));
    m_bottomStrip->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kSlide, eng::Point(tx, 0)), eng::CallFunc::create([this] { afterSlide(); })}));
    startReveal();
    if (m_plus) {
        m_plus->stopAllActions();
        m_plus->runAction(eng::RotateTo::create(kSlide, 0));
    }
    m_trigger->m_heldState = KvButtonStateNormal;
    m_trigger->changeTitleColor(KvButtonStateNormal);
    m_trigger->setClickSound(kOpenSound);
}

// Runs at the end of both directions, and m_expanded tells which one has finished.
void KvMenuButton::afterSlide() {
    // Closed strips leave the screen as closeJust leaves them; shown, they took touches beside
    // the trigger although nothing of them could be seen.
    if (!m_expanded) {
        m_bottomStrip->setVisible(false);
        m_rightColumn->setVisible(false);
    }
    if (m_delegate) m_delegate->onAfterExpand(m_expanded);
}

void KvMenuButton::closeJust() {
    m_expanded = false;
    // Dropping the actions also drops a pending afterSlide, so the delegate does not hear
    // onAfterExpand for the slide cut short.
    m_bottomStrip->stopAllActions();
    m_rightColumn->stopAllActions();
    unscheduleUpdate();
    m_revealing = false;
    m_bottomStrip->setVisible(false);
    m_rightColumn->setVisible(false);
    m_bottomStrip->setPosition(eng::Point(triggerX(), 0));
    m_rightColumn->setPosition(eng::Point(triggerX() + triggerWidth() * 0.5f, triggerHeight()));
    // Set by hand, since update no longer runs to shrink the clip areas.
    m_bottomStrip->setContentSize(eng::Size(0, kStripHeight));
    m_rightColumn->setContentSize(eng::Size(kColumnWidth, 0));
    if (m_plus) {
        m_plus->stopAllActions();
        m_plus->setRotation(0);
    }
    m_trigger->m_heldState = KvButtonStateNormal;
    m_trigger->changeTitleColor(KvButtonStateNormal);
    m_trigger->setClickSound(kOpenSound);
}

void KvMenuButton::update(float dt) {
    (void)dt;
    // The clip area reaches from the strip's moving left edge to the trigger's centre: with the
    // trigger at 400 and the strip at 300 it is 100 wide. Past the trigger it stays at 0 instead
    // of turning negative.
    const float width = std::max(triggerX() - m_bottomStrip->getPositionX(), 0.0f);
    m_bottomStrip->setContentSize(eng::Size(width, kStripHeight));
    // The column's y is its top edge, so the height is what rises above the trigger, plus 5
    // points.
    const float height = std::max(m_rightColumn->getPositionY() - triggerHeight() + 5, 0.0f);
    m_rightColumn->setContentSize(eng::Size(kColumnWidth, height));
    // The row's width alone decides when the reveal ends. On opening that is the first frame at
    // full width, which can come before the overshoot is over.
    if ((m_expanded && width >= m_bottomSize.width) || (!m_expanded && width <= 0)) {
        unscheduleUpdate();
        m_revealing = false;
    }
}

void KvMenuButton::checkTouchAndClose(eng::Touch* touch) {
    if (!touch || !m_closeWhenTouchedElsewhere || !m_expanded) return;
    const eng::Size none(0, 0);
    // A touch on the trigger is left to its click. Closing here as well would make that click find
    // the menu closed and open it again.
    if (KvNodeHelper::touchInNode(m_trigger, touch, none)) return;
    for (const std::vector<KvButton*>* list : {&m_bottomItems, &m_rightItems}) {
        for (KvButton* item : *list) {
            // Hidden items do not count, so a touch where one lies closes the menu.
            if (item->isVisible() && KvNodeHelper::touchInNode(item, touch, none)) return;
        }
    }
    close();
}

void KvMenuButton::onButtonClick(KvButton* button) {
    // Disabling the menu silences the items as well as the trigger, as their clicks pass through
    // here too.
    if (!m_enabled || !button) return;
    if (button == m_trigger) {
        if (m_expanded)
            close();
        else
            expand();
        return;
    }
    // The delegate that addItem put aside; an item added without one is simply not heard.
    if (auto* own = static_cast<KvButtonDelegate*>(button->getUserData())) own->onButtonClick(button);
}

} // namespace Korvane
