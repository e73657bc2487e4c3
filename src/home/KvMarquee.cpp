// The banner's nodes, its queue and its per-frame scroll.
#include "home/KvMarquee.h"

#include "frame/KvJavaBridge.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "home/Marquee.h"
#include "model/KvChatList.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

#include "engine/Array.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <cstring>

namespace Korvane {

namespace {

const eng::Color3B kWhite(255, 255, 255);

// Frames the icon keeps one scale for.
constexpr int kBlinkFrames = 10;

} // namespace

// Built on the first call and kept for the life of the program. The reference from new is never
// given up, so the banner survives leaving a scene and can be attached to the next one by show().
KvMarquee* KvMarquee::instance() {
    static KvMarquee* s_instance = [] {
        KvMarquee* banner = new KvMarquee();
        if (!banner->init()) eng::logError("KvMarquee", "the banner could not be built");
        const eng::Size window = eng::Director::instance()->getWinSize();
        // With the anchor in use at the middle of the top edge, the banner hangs from the top
        // centre of the window.
        banner->ignoreAnchorPointForPosition(false);
        banner->setAnchorPoint(eng::Point(0.5f, 1));
        banner->setPosition(eng::Point(window.width / 2, window.height));
        banner->setVisible(false);
        return banner;
    }();
    return s_instance;
}

KvMarquee::~KvMarquee() {
    eng::clearRef(m_queue);
    KvRCManager::releaseResources(this, false);
}

bool KvMarquee::init() {
    // Made before anything that can fail, so the queue exists even if the rest of init doesn't
    // succeed.
    eng::setRef(m_queue, eng::Array::create());
    if (!eng::Node::init()) return false;
    KvRCManager::cacheResource(this, "chat.png", "chat.plist", nullptr);
    // The widths and heights stay 0 when a picture is missing, and the layout goes on with those
    // values. Only a missing clip or label makes init fail.
    float width = 0;
    if (KvSprite* background = KvSprite::spriteWithFrameName("notable_background.png")) {
        width = background->getContentSize().width;
        background->setAnchorPoint(eng::Point(0.5f, 0));
        background->setPosition(eng::Point(width / 2, 0));
        addChild(background);
    }
    setContentSize(eng::Size(width, 80));
    float frameWidth = 0;
    float frameHeight = 0;
    if (KvSprite* frame = KvSprite::spriteWithFrameName("notable_1.png")) {
        frameWidth = frame->getContentSize().width;
        frameHeight = frame->getContentSize().height;
        frame->setAnchorPoint(eng::Point(0, 0));
        frame->setPosition(eng::Point(-3, 5));
        addChild(frame);
    }
    m_icon = KvSprite::spriteWithFrameName("notable_2.png");
    if (m_icon) {
        m_icon->setAnchorPoint(eng::Point(0, 0));
        m_icon->setPosition(eng::Point(frameWidth - 6, 15));
        addChild(m_icon);
    }
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(eng::Size(kClipWidth, frameHeight));
    m_clip->setPosition(eng::Point(40, 11));
    addChild(m_clip);
    m_text = KvColorLabel::label();
    if (!m_text) return false;
    m_text->setAnchorPoint(eng::Point(0, 0));
    m_text->ignoreAnchorPointForPosition(false);
    m_text->setPosition(eng::Point(width, 0));
    m_clip->addChild(m_text);
    m_closeButton = KvButton::buttonWithImages("notable_guan.png", "notable_guan.png", "notable_guan.png",
                                               "com_click.wav");
    if (m_closeButton) {
        m_closeButton->setAnchorPoint(eng::Point(1, 0));
        m_closeButton->setPosition(eng::Point(width - 8, 8));
        m_closeButton->m_delegate = this;
        m_closeButton->m_scaleOnPress = true;
        addChild(m_closeButton);
    }
    return true;
}

// Only queues the notice; show() must be called to bring up the banner. The queue's reference
// keeps the notice alive until its passes are done or the queue is cleared.
void KvMarquee::addInfo(Marquee* notice, bool toChat) {
    if (!notice) return;
    m_queue->addObject(notice);
    if (!toChat) return;
    // Filed as a system line of the chat, cut where a chat line ends but never inside a character.
    tagPKT_CHAT_ACK packet;
    packet.receiver = KvChatList::kSystemReceiver;
    std::size_t length =
        utf8CutLength(notice->text.data(), notice->text.size(), tagPKT_CHAT_ACK::kMaxText + 1);
    std::memcpy(packet.text, notice->text.data(), length);
    // The copy carries no terminator, so it is written here, and the length field leaves it out.
    packet.text[length] = '\0';
    packet.length = static_cast<unsigned short>(length);
    KvChatList::instance()->setTabIndex(4);
    KvChatList::instance()->addChatWhitAPK(packet);
}

// Does nothing while the banner is visible: a notice added during scrolling is reached through
// nextNotice when its turn comes.
void KvMarquee::show() {
    if (m_queue->empty() || isVisible()) return;
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    if (!scene) return;
    if (!getParent()) {
        scene->addChild(this, kZOrder);
    } else if (getParent() == scene) {
        scene->reorderChild(this, kZOrder);
    } else {
        // Still attached to another scene, so it is moved to the running one.
        KvNodeHelper::nodeChangeParent(this, scene, kZOrder);
    }
    // A slide left from an earlier showing could otherwise finish now and call setHide on the new
    // one.
    stopAllActions();
    KvAnimationPlayer::sharedAnimationPlayer()->inTop(this, 0.2f,
                                                      eng::CallFunc::create(this, &KvMarquee::showInfo));
    // Comes after the attaching, because leaving an old scene can run onExit, which hides the
    // banner and stops its updates.
    setVisible(true);
    m_text->setPositionX(kClipWidth);
    // No notice is current until the slide ends and showInfo sets one, so update leaves the text
    // parked at the clip's right edge.
    m_text->setUserData(nullptr);
    unscheduleUpdate();
    scheduleUpdate();
}

// Reached both at the end of the slide in and from nextNotice. An empty queue is the normal end of
// a run and slides the banner out.
void KvMarquee::showInfo() {
    if (m_queue->empty()) {
        hide();
        return;
    }
    Marquee* notice = front();
    m_text->clear();
    m_text->appendStringAutoWrap(notice->text.c_str(), 100, 2, kWhite, 12);
    m_text->setPositionX(kClipWidth);
    // A plain pointer to the notice the queue holds. Whatever takes notices out of the queue must
    // also clear it, as nextNotice, onButtonClick and clearData do.
    m_text->setUserData(notice);
}

Marquee* KvMarquee::current() const {
    // Null means that nothing is scrolling. The label is tested too, since init can return before
    // making it.
    return static_cast<Marquee*>(m_text ? m_text->getUserData() : nullptr);
}

void KvMarquee::update(float dt) {
    (void)dt;
    if (Marquee* notice = current()) {
        if (m_text->getPositionX() > -m_text->getContentSize().width) {
            // One unit per frame regardless of dt, so the speed follows the frame rate. In a clip
            // 200 wide, a text 300 wide needs 500 frames to leave on the left, and the next frame
            // counts the pass.
            m_text->setPositionX(m_text->getPositionX() - 1);
        } else {
            // A notice asking for no passes at all still scrolls once, never for ever.
            --notice->passes;
            // The count is kept in the notice itself. One with 2 passes drops to 1 and starts
            // again from the right, then drops to 0 and gives way to the next.
            if (notice->passes <= 0) {
                nextNotice();
            } else {
                m_text->setPositionX(kClipWidth);
            }
        }
    }
    // Runs outside the notice test, so the icon also pulses during the slide in. The comparison
    // with 1.0f is exact because only 0.7f and 1.0f are set here.
    if (m_icon && ++m_blinkFrames > kBlinkFrames) {
        m_blinkFrames = 0;
        m_icon->setScale(m_icon->getScale() == 1.0f ? 0.7f : 1.0f);
    }
}

void KvMarquee::nextNotice() {
    Marquee* notice = current();
    // Cleared before the removal, which may destroy the notice. showInfo then takes the new front
    // or hides the banner.
    m_text->setUserData(nullptr);
    if (notice) m_queue->removeObject(notice);
    showInfo();
}

// Scrolling stops at once, but the banner counts as visible until the slide ends and setHide runs.
void KvMarquee::hide() {
    unscheduleUpdate();
    stopAllActions();
    KvAnimationPlayer::sharedAnimationPlayer()->outTop(this, 0.15f, false,
                                                       eng::CallFunc::create(this, &KvMarquee::setHide));
}

void KvMarquee::setHide() {
    setVisible(false);
}

void KvMarquee::onButtonClick(KvButton* button) {
    if (button != m_closeButton) return;
    // Closing drops all waiting notices, not just the one on screen.
    m_queue->removeAllObjects();
    m_text->setUserData(nullptr);
    hide();
}

void KvMarquee::clearData() {
    m_queue->removeAllObjects();
    if (m_text) m_text->setUserData(nullptr);
    // A hidden banner must not play the slide out.
    if (isVisible()) hide();
}

// Runs when the scene goes away. Without hiding here, show() would take the banner for visible and
// never attach it to the next scene. The queue is kept, so the front notice starts over there.
void KvMarquee::onExit() {
    setVisible(false);
    unscheduleUpdate();
    eng::Node::onExit();
}

// Includes the notice on screen, which stays at the front until nextNotice removes it.
std::size_t KvMarquee::queueLength() const {
    return m_queue->count();
}

Marquee* KvMarquee::front() const {
    return m_queue->count() ? static_cast<Marquee*>(m_queue->objectAtIndex(0)) : nullptr;
}

} // namespace Korvane
