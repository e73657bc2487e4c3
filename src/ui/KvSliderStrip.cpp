// The frame, the clipped window and the pager of both strips.
#include "ui/KvSliderStrip.h"

#include "ui/KvClipLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Log.h"

namespace Korvane {

namespace {
// A cached frame wins over a file of the same name; a null or empty name gives no picture.
KvSprite* picture(const char* name) {
    if (!name || !*name) return nullptr;
    KvSprite* sprite = KvSprite::spriteWithFrameName(name);
    return sprite ? sprite : KvSprite::spriteWithFile(name);
}
} // namespace

bool KvSliderStrip::initStrip(const char* logTag, float width, const char* background, const char* foreground,
                              WindowPlace place, int foregroundZ) {
    if (!eng::Node::init()) return false;
    KvSprite* back = picture(background);
    if (!back) {
        eng::logWarning(logTag, "no background picture %s", background ? background : "(null)");
        return false;
    }
    const eng::Size size = back->getContentSize();
    setContentSize(size);
    ignoreAnchorPointForPosition(false);
    back->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(back);
    // The window is as tall as the background picture; only its width is the caller's.
    m_window = eng::Size(width, size.height);
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(m_window);
    m_clip->ignoreAnchorPointForPosition(false);
    // Both places cover the same rectangle, because the window has the picture's height: for a
    // picture 400 wide and a window of 300 the left edge is at 50 either way. Only the anchor
    // differs.
    if (place == WindowPlace::Centre) {
        m_clip->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_clip->setPosition(eng::Point(size.width / 2, size.height / 2));
    } else {
        m_clip->setAnchorPoint(eng::Point(0, 0));
        m_clip->setPosition(eng::Point((size.width - width) * 0.5f, 0));
    }
    addChild(m_clip);
    // A missing foreground is no failure, unlike a missing background.
    if (KvSprite* front = picture(foreground)) {
        front->setPosition(eng::Point(size.width / 2, size.height / 2));
        addChild(front, foregroundZ);
    }
    return true;
}

// Needs m_clip, so initStrip must have succeeded first; setPaging in turn needs the pager made
// here.
void KvSliderStrip::addPager() {
    m_pager = KvXScrollLayer::create();
    m_pager->setAnchorPoint(eng::Point(0, 0));
    m_pager->setPosition(eng::Point(0, 0));
    m_clip->addChild(m_pager);
}

void KvSliderStrip::setPaging(float contentWidth, int pageWidth, int pageCount) {
    m_pager->setContentSize(eng::Size(contentWidth, m_window.height));
    m_pager->m_pageWidth = pageWidth;
    m_pager->m_paging = true;
    m_pager->m_delegate = this;
    m_pager->m_pageCount = pageCount;
}

void KvSliderStrip::setIsEnable(bool enabled) {
    // Before there is a pager the switch is dropped, not remembered for later.
    if (!m_pager) return;
    m_pager->m_scrollEnabled = enabled;
    m_pager->setIsTouchEnable(enabled);
}

} // namespace Korvane
