// The gift button's highlight and countdown.
#include "home/KvAwardBtn.h"

#include "frame/KvDataHelper.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"

#include "engine/Clock.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <climits>

namespace Korvane {

namespace {

// Seconds from now to a server time, using the offset between both clocks at login. For target
// 1000, login at 500 local and 400 server, and a local time of 900, the result is 1000 + 500 - 400
// - 900 = 200. The sum is done in long long and then clamped, so a far target cannot wrap; a past
// one gives a negative number.
std::int32_t remainingTo(std::int32_t target) {
    UserData* user = UserData::instance();
    const long long local = static_cast<long long>(target) + user->getLocalTimeAtLogin() -
                            user->getServerTimeAtLogin() - eng::Clock::unixTime();
    if (local > INT32_MAX) return INT32_MAX;
    if (local < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(local);
}

} // namespace

KvAwardBtn* KvAwardBtn::create(const char* image) {
    auto* button = new KvAwardBtn();
    return eng::finishCreate(button, button->init(image));
}

KvAwardBtn::~KvAwardBtn() {
    // UserData keeps a pointer to this button once setDelegateType has run, so it must be taken
    // out before the button is gone.
    UserData::instance()->destroy(this);
}

// Only the icon is essential and sets the node's size. The layers are highlight 1, icon 2 and time
// 3, so the glow lies behind the picture and the time in front.
bool KvAwardBtn::init(const char* image) {
    if (!eng::Node::init()) return false;
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_icon = KvButton::buttonWithImages(image, image, image, "com_click.wav");
    if (!m_icon) {
        eng::logWarning("KvAwardBtn", "no picture %s", image ? image : "");
        return false;
    }
    const eng::Size size = m_icon->getContentSize();
    setContentSize(size);
    m_icon->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_icon->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_icon, 2);
    m_timeLabel = eng::LabelTTF::create("", "Arial", 10);
    m_timeLabel->setColor(eng::Color3B::WHITE);
    m_timeLabel->setAnchorPoint(eng::Point(0.5f, 1));
    m_timeLabel->setPosition(eng::Point(size.width / 2, 2.6f));
    m_timeLabel->setVisible(false);
    addChild(m_timeLabel, 3);
    m_highlight = KvCartoon::create("ui_small_hilight", "ui_small_hilight", nullptr, 0.125f);
    if (m_highlight) {
        m_highlight->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_highlight->setPosition(m_icon->getPosition());
        m_highlight->setScale(0.5f);
        addChild(m_highlight, 1);
    }
    return true;
}

void KvAwardBtn::setBigAnimation() {
    if (m_highlight) m_highlight->removeFromParentAndCleanup(true);
    // Assigned even when creation fails: the old highlight has been removed, and a null member
    // makes the other methods skip it.
    m_highlight = KvCartoon::create("ui_big_hilight", "ui_big_hilight", nullptr, 0.125f);
    if (!m_highlight) return;
    m_highlight->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_highlight->setPosition(m_icon->getPosition());
    m_highlight->setScale(0.47f);
    addChild(m_highlight, 1);
}

void KvAwardBtn::setShow(bool play, bool show) {
    if (!m_highlight) return;
    // Played with false first in every case, so a loop from an earlier call does not carry on when
    // only showing or hiding is asked for.
    m_highlight->play(false);
    m_highlight->setVisible(show);
    if (play && show) m_highlight->play(true);
}

void KvAwardBtn::setDelegateType(int mask) {
    // The earlier registration is dropped before the new mask is set, so the button is not
    // registered twice.
    if (m_observing) UserData::instance()->destroy(this);
    UserData::instance()->setDataDelegate(this, mask);
    m_observing = true;
}

void KvAwardBtn::onUserDataSel() {
    setShow(true, true);
}

void KvAwardBtn::showRemaining() {
    m_timeLabel->setString(KvDataHelper::secToString(m_remaining));
    m_timeLabel->setVisible(true);
}

void KvAwardBtn::startTime(std::int32_t target) {
    if (target == -1) return;
    m_target = target;
    m_remaining = remainingTo(target);
    if (m_remaining < 1) return endTime();
    if (m_highlight) m_highlight->setVisible(false);
    showRemaining();
    // Drops a timer from an earlier start; the countdown must lose one second per second, not two.
    unschedule(&KvAwardBtn::tick);
    schedule(&KvAwardBtn::tick, 1.0f);
    m_idle = false;
}

void KvAwardBtn::tick(float dt) {
    (void)dt;
    // Tested before counting down, so zero is shown for a second: a start at 2 shows 2, 1, 0 and
    // ends on the third tick.
    if (m_remaining < 1) return endTime();
    --m_remaining;
    showRemaining();
}

// Reached from startTime when the target has passed and from tick when the count runs out.
// m_target is kept, so onEnter can work out the remaining time from it again.
void KvAwardBtn::endTime() {
    if (m_highlight) m_highlight->setVisible(true);
    m_remaining = 0;
    m_timeLabel->setVisible(false);
    unschedule(&KvAwardBtn::tick);
    m_idle = true;
}

void KvAwardBtn::onEnter() {
    eng::Node::onEnter();
    if (m_idle) startTime(m_target);
    // Comes after startTime, which may have just hidden the highlight: a button with tag 1 shows
    // it even during a countdown.
    if (getTag() == 1 && m_highlight) m_highlight->setVisible(true);
}

void KvAwardBtn::onExit() {
    if (m_highlight) m_highlight->play(false);
    unschedule(&KvAwardBtn::tick);
    eng::Node::onExit();
}

} // namespace Korvane
