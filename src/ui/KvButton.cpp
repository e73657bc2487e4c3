// The push button; see KvButton.h.
#include "ui/KvButton.h"

#include "frame/KvSound.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvFlashSprite.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

#include "frame/KvTouchEvent.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Utf8.h"

#include <cmath>

namespace Korvane {

namespace {

// The mask drops the red bit, so 0x10002 picks "_two" just as 2 does. Styles without a case of
// their own, 1 and 3 among them, share the "_four" frames and differ only in title size.
const char* sizePart(KvButtonStyle style) {
    switch (style & 0xFFFF) {
    case 2:
        return "_two";
    case 4:
        return "_mini";
    default:
        return "_four";
    }
}

// Building a std::string from a null pointer is undefined behaviour, so optional C strings pass
// through here before they are stored.
const char* orEmpty(const char* text) {
    return text ? text : "";
}

// Underscores enough to run under text of that width.
std::string underlineFor(float textWidth) {
    // One underscore is reckoned as 6 units wide and a part counts as a whole: width 50 gives 50 /
    // 6 = 8.33, hence 9 underscores. The check on n keeps a negative count from turning into a
    // huge size_t.
    int n = static_cast<int>(std::ceil(textWidth / 6));
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '_');
}

} // namespace

// Style 0x10002 gives "com_btn_two_red_up.png", style 4 gives "com_btn_mini_up.png".
std::string KvButton::styleUpFrame(KvButtonStyle style) {
    return std::string("com_btn") + sizePart(style) + ((style & kKvButtonStyleRed) ? "_red" : "") + "_up.png";
}

std::string KvButton::styleDownFrame(KvButtonStyle style) {
    return std::string("com_btn") + sizePart(style) + ((style & kKvButtonStyleRed) ? "_red" : "") +
           "_down.png";
}

// The red bit is ignored here: red and plain buttons of one size share the disabled frame.
std::string KvButton::styleDisabledFrame(KvButtonStyle style) {
    return std::string("com_btn") + sizePart(style) + "_disable.png";
}

// A button not made through initWithStyle keeps style 0 and so gets the default size of 12.
float KvButton::styleFontSize(KvButtonStyle style) {
    switch (style & 0xFFFF) {
    case 1:
        return 13;
    case 2:
        return 11;
    case 3:
        return 10.5f;
    default:
        return 12;
    }
}

KvButton* KvButton::getCommonButtonV2(const char* title, KvButtonStyle style, const char* sound) {
    KvButton* button = new KvButton();
    return eng::finishCreate(button, button->initWithStyle(title, style, sound));
}

KvButton* KvButton::buttonWithTitleImages(const char* title, const char* up, const char* down,
                                          const char* disabled, const char* sound) {
    KvButton* button = new KvButton();
    return eng::finishCreate(button, button->initWithTitleImages(title, up, down, disabled, sound));
}

// The empty title makes changeTitle return before it creates a label, so the button starts with no
// title child.
KvButton* KvButton::buttonWithImages(const char* up, const char* down, const char* disabled,
                                     const char* sound) {
    return buttonWithTitleImages("", up, down, disabled, sound);
}

KvButton* KvButton::buttonWithTitle(const char* title, const char* sound) {
    return buttonWithTitleImages(title, "com_btn_two_up.png", "com_btn_two_down.png",
                                 "com_btn_two_disable.png", sound);
}

KvButton* KvButton::buttonWithNode(eng::Node* node, const char* sound) {
    KvButton* button = new KvButton();
    return eng::finishCreate(button, button->initWithNode(node, eng::TextHAlignment::Center, sound));
}

KvButton* KvButton::buttonWithURL(const char* text, const eng::Color3B& color, float fontSize,
                                  eng::TextHAlignment alignment, const char* sound) {
    KvButton* button = new KvButton();
    return eng::finishCreate(button, button->initWithURL(text, color, fontSize, alignment, sound));
}

// The responder base is handed this same object as its node, so the button is both the thing
// touched and the thing drawn.
KvButton::KvButton() : KvTouchResponder(this) {}

KvButton::~KvButton() = default;

// Turning the sound off leaves the old file name in m_clickSound; only m_soundOn decides whether
// onTouchDown plays it.
void KvButton::storeSound(const char* sound) {
    if (sound && sound[0]) {
        m_clickSound = sound;
        m_soundOn = true;
    } else {
        m_soundOn = false;
    }
}

// The button is its own touch delegate, which is how touches reach the onTouch methods below.
void KvButton::enableTouches() {
    setTouchDelegate(this);
    setIsTouchEnable(true);
}

bool KvButton::initWithStyle(const char* title, KvButtonStyle style, const char* sound) {
    // The title is held back with null because changeTitle picks the font size from m_style when
    // it creates the label, and m_style is not set until this call has succeeded.
    if (!initWithTitleImages(nullptr, styleUpFrame(style).c_str(), styleDownFrame(style).c_str(),
                             styleDisabledFrame(style).c_str(), sound))
        return false;
    m_style = style & 0xFFFF;
    // Kept so that setCommonSelImages can put this frame back after m_upName has been replaced.
    m_savedUpName = m_upName;
    changeTitle(title, true);
    return true;
}

bool KvButton::initWithTitleImages(const char* title, const char* up, const char* down, const char* disabled,
                                   const char* sound) {
    if (!eng::Node::init()) return false;
    m_upName = orEmpty(up);
    m_downName = orEmpty(down);
    m_disabledName = orEmpty(disabled);
    storeSound(sound);
    m_face = KvSprite::createSpriteInit();
    if (!m_face) return false;
    addChild(m_face);
    // The frame names must be stored by now, and the content size may be read only after this
    // call, since the size comes from the frame it puts on the face.
    showDisplayFrameByState(KvButtonStateNormal);
    const eng::Size size = m_face->getContentSize();
    setContentSize(size);
    m_face->setPosition(eng::Point(size.width / 2, size.height / 2));
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    enableTouches();
    // Last, because changeTitle centres the label on the button's content size. Null skips the
    // step, while an empty string goes through and adds nothing.
    if (title) changeTitle(title, true);
    return true;
}

// Makes a button whose face is a ready node. m_face stays null, so pressing can change only the
// node's scale, not its picture.
bool KvButton::initWithNode(eng::Node* node, eng::TextHAlignment alignment, const char* sound) {
    if (!node || !eng::Node::init()) return false;
    storeSound(sound);
    m_faceNode = node;
    addChild(node);
    const eng::Size size = node->getContentSize();
    setContentSize(size);
    // Other alignments leave the node's anchor and position as the caller set them.
    if (alignment == eng::TextHAlignment::Center) {
        node->setAnchorPoint(eng::Point(0.5f, 0.5f));
        node->setPosition(eng::Point(size.width / 2, size.height / 2));
    } else if (alignment == eng::TextHAlignment::Left) {
        node->setAnchorPoint(eng::Point(0, 0.5f));
        node->setPosition(eng::Point(0, size.height / 2));
    }
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    enableTouches();
    return true;
}

bool KvButton::initWithURL(const char* text, const eng::Color3B& color, float fontSize,
                           eng::TextHAlignment alignment, const char* sound) {
    eng::Node* container = eng::Node::create();
    if (!container) return false;
    // Must be set before layoutURL, which places the labels by it.
    m_urlAlignment = alignment;
    m_linkLabel = eng::LabelTTF::create(orEmpty(text), "Arial", fontSize);
    m_underline = eng::LabelTTF::create("", "Arial", fontSize);
    if (!m_linkLabel || !m_underline) return false;
    m_linkLabel->setColor(color);
    m_underline->setColor(color);
    container->addChild(m_linkLabel);
    container->addChild(m_underline);
    // The container's size first, so that the button takes it.
    layoutURL(nullptr);
    return initWithNode(container, alignment, sound);
}

// Null keeps the present text and only lays it out again. During initWithURL the container is not
// yet the face node, so only its size and the labels are set; later calls also resize the button
// and move the container.
void KvButton::layoutURL(const char* text) {
    if (!m_linkLabel || !m_underline) return;
    if (text) m_linkLabel->setString(text);
    // Measured after the text is set, so the line fits the new text. The underscores are rounded
    // up, and their width, not the text's, becomes the width of the link.
    m_underline->setString(underlineFor(m_linkLabel->getContentSize().width));
    eng::Size size(m_underline->getContentSize().width, 15);
    eng::Node* container = m_linkLabel->getParent();
    if (container) container->setContentSize(size);
    if (container && container == m_faceNode) {
        setContentSize(size);
        if (m_urlAlignment == eng::TextHAlignment::Center)
            container->setPosition(eng::Point(size.width / 2, size.height / 2));
        else if (m_urlAlignment == eng::TextHAlignment::Left)
            container->setPosition(eng::Point(0, size.height / 2));
    }
    if (m_urlAlignment == eng::TextHAlignment::Center) {
        m_linkLabel->setPosition(eng::Point(size.width / 2, size.height / 2));
    } else if (m_urlAlignment == eng::TextHAlignment::Left) {
        m_linkLabel->setAnchorPoint(eng::Point(0, 0.5f));
        m_underline->setAnchorPoint(eng::Point(0, 0.5f));
        m_linkLabel->setPosition(eng::Point(0, size.height / 2));
    }
    // Sharing the x of the link keeps the line under the text in either alignment.
    m_underline->setPosition(eng::Point(m_linkLabel->getPosition().x, 6));
}

void KvButton::setURLText(const char* text) {
    // Null is turned into an empty text here, because layoutURL would take null as "keep the old
    // text".
    layoutURL(orEmpty(text));
}

void KvButton::setURLTextColor(const eng::Color3B& color) {
    if (m_linkLabel) m_linkLabel->setColor(color);
    if (m_underline) m_underline->setColor(color);
}

void KvButton::changeTitle(const char* title, bool shadow) {
    std::string text = orEmpty(title);
    if (text.empty()) {
        if (m_title) {
            m_title->removeFromParentAndCleanup(true);
            m_title = nullptr;
        }
        return;
    }
    // Counted in decoded characters, not bytes: "OK" becomes "O K", and two characters of three
    // bytes each are spaced out as well.
    std::u32string chars = eng::Utf8::decode(text);
    if (chars.size() == 2) text = eng::Utf8::encode(chars[0]) + " " + eng::Utf8::encode(chars[1]);
    if (!m_title) {
        m_title = KvShadowLabel::create(text.c_str(), "Arial", styleFontSize(m_style));
        if (!m_title) return;
        // The shadow flag counts only when the label is created; a later call with a title present
        // changes the text alone.
        m_title->m_shadowOn = shadow;
        m_title->m_shadowOffset = eng::Point(0, -1);
        m_title->setAnchorPoint(eng::Point(0.5f, 0.5f));
        const eng::Size& size = getContentSize();
        m_title->setPosition(eng::Point(size.width / 2, size.height / 2));
        addChild(m_title);
    } else {
        m_title->setString(text);
    }
    // With no held state this is 0, which colorSlot maps to the normal colours.
    changeTitleColor(m_heldState);
}

void KvButton::setTitleColor(const eng::Color3B& textColor, const eng::Color3B& shadowColor) {
    if (!m_title) return;
    m_title->setColor(textColor);
    m_title->m_shadowColor = shadowColor;
    // With equal colours the shadow is made fully transparent instead of being switched off, so a
    // later call with differing colours brings it back.
    m_title->m_shadowOpacity = textColor == shadowColor ? 0 : 255;
}

// Maps a state to an index of the two colour arrays. No held state, normal and unknown values all
// give 0, so the index stays within 0 to 2.
int KvButton::colorSlot(std::int32_t state) const {
    if (state == KvButtonStatePressed) return 1;
    if (state == KvButtonStateDisabled) return 2;
    return 0;
}

void KvButton::changeTitleColor(std::int32_t state) {
    int slot = colorSlot(state);
    setTitleColor(m_titleColors[slot], m_shadowColors[slot]);
}

void KvButton::setTextColor(const eng::Color3B& color, std::int32_t state) {
    m_titleColors[colorSlot(state)] = color;
    showDisplayFrameByState(KvButtonStateNormal);
}

// Only stores the colour; it appears the next time changeTitleColor runs for that state.
void KvButton::setShadowColor(const eng::Color3B& color, std::int32_t state) {
    m_shadowColors[colorSlot(state)] = color;
}

// Reaches only a title that exists. A label created afterwards starts again from the style's size.
void KvButton::setTitleFontSize(float size) {
    if (m_title) m_title->setFontSize(size);
}

// Draws a state without recording it and without looking at m_heldState; the touch handlers and
// setIsEnable check that before they call.
void KvButton::showDisplayFrameByState(std::int32_t state) {
    float scale = state == KvButtonStatePressed && m_scaleOnPress ? 1.15f : 1.0f;
    if (m_faceNode) {
        m_faceNode->setScale(scale);
        return;
    }
    if (!m_face) return;
    const eng::Size before = m_face->getContentSize();
    const std::string* name = &m_upName;
    if (state == KvButtonStateDisabled)
        name = &m_disabledName;
    else if (state == KvButtonStatePressed && m_upName != m_downName)
        name = &m_downName;
    // The frame is looked up only when the name changes. A name missing from the cache leaves the
    // present picture on the face.
    if (*name != m_shownName) {
        m_shownName = *name;
        eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
        if (cache->hasSpriteFrame(m_shownName))
            m_face->setDisplayFrame(cache->spriteFrameByName(m_shownName));
    }
    m_face->setScale(scale);
    changeTitleColor(state);
    const eng::Size after = m_face->getContentSize();
    // The title is centred again only when the new frame has another size, so equal frames do not
    // disturb a title the owner has moved. A title with another vertical anchor also keeps its
    // place. Content size leaves out the node's own scale, so the press enlargement does not count
    // as a change.
    if (m_title && !(after == before) && m_title->getAnchorPoint().y == 0.5f)
        m_title->setPosition(eng::Point(after.width / 2, after.height / 2));
}

void KvButton::changImages(const char* up, const char* down, const char* disabled, bool recentre) {
    m_upName = orEmpty(up);
    m_downName = orEmpty(down);
    m_disabledName = orEmpty(disabled);
    showDisplayFrameByState(KvButtonStateNormal);
    if (!m_face) return;
    const eng::Size size = m_face->getContentSize();
    // The button takes the size of the new up frame, so its size follows the picture.
    setContentSize(size);
    if (recentre) m_face->setPosition(eng::Point(size.width / 2, size.height / 2));
}

void KvButton::setStyle(KvButtonStyle style) {
    changImages(styleUpFrame(style).c_str(), styleDownFrame(style).c_str(), styleDisabledFrame(style).c_str(),
                false);
}

void KvButton::setCommonSelImages(bool on, const char* name) {
    // Only the up frame is swapped; a press still shows m_downName.
    m_upName = on ? orEmpty(name) : m_savedUpName;
    showDisplayFrameByState(KvButtonStateNormal);
}

void KvButton::setIsEnable(bool enabled) {
    if (enabled == m_enabled) return;
    // A held state keeps its face, but the touches are still switched below.
    if (m_heldState == KvButtonStateNone)
        showDisplayFrameByState(enabled ? KvButtonStateNormal : KvButtonStateDisabled);
    m_enabled = enabled;
    setIsTouchEnable(enabled);
}

// At most one flash exists at a time. It is made from the up frame of this moment, so a later
// change of frames does not reach it until closeFlash and a new openFlash.
void KvButton::openFlash() {
    if (m_flash) return;
    m_flash = KvFlashSprite::CreateFlashSprite(m_upName.c_str(), 1, 0.7f);
    if (!m_flash) return;
    if (m_face) m_flash->setPosition(m_face->getPosition());
    addChild(m_flash);
}

void KvButton::closeFlash() {
    if (!m_flash) return;
    m_flash->removeFromParentAndCleanup(true);
    // Cleared because the child may be gone after its removal, and because openFlash does nothing
    // while the pointer is set.
    m_flash = nullptr;
}

void KvButton::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)node, (void)event;
    // A draggable button starts a drag instead of a press: no pressed face, no sound and no
    // pressed flag.
    if (m_draggable) {
        m_dragging = true;
        if (m_delegate) m_delegate->onButtonDragStart(this);
        return;
    }
    if (m_heldState == KvButtonStateNone) showDisplayFrameByState(KvButtonStatePressed);
    if (m_soundOn) KvSound::instance()->play(m_clickSound.c_str());
    if (m_pressAndHold && m_delegate) m_delegate->onButtonDown(this);
    m_pressed = true;
}

void KvButton::onTouchMove(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!m_dragging || !event) return;
    // Moves by the difference between two touch points, so the button does not jump to the finger:
    // from (10, 10) to (13, 8) shifts it by (3, -2).
    eng::Point shift = event->getLocationInNode() - event->getPreviousLocationInNode();
    setPosition(getPosition() + shift);
}

void KvButton::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)node, (void)event;
    if (m_heldState == KvButtonStateNone) showDisplayFrameByState(KvButtonStateNormal);
    m_pressed = false;
    m_dragging = false;
    // Comes after the flags are cleared, so the delegate sees a button already released.
    if (m_pressAndHold && m_delegate) m_delegate->onButtonClick(this);
}

void KvButton::onTouchUpInside(eng::Node* node, KvTouchEvent* event) {
    (void)node, (void)event;
    // A button that has been taken out of its parent no longer reports this click.
    if (m_delegate && getParent()) m_delegate->onButtonClick(this);
}

// Restores the face and the flags as onTouchUp does, but tells the delegate nothing, so a
// cancelled touch does not count as a click.
void KvButton::onTouchCancel(eng::Node* node) {
    (void)node;
    if (m_heldState == KvButtonStateNone) showDisplayFrameByState(KvButtonStateNormal);
    m_pressed = false;
    m_dragging = false;
}

} // namespace Korvane
