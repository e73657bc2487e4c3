/*
 * Ties a text input, a caret and the keyboard to one focus flag, m_focused. A touch down on the
 * field leads to setFocus, which attaches the keyboard, starts the blinking and registers the
 * field with the touch dispatcher, so that touchBegan can notice a touch outside and end the
 * focus. The input reports back through the listener and delegate set in init; those calls move
 * the text and caret and are passed on to the field's own delegate. The paths that give up the
 * dispatcher registration all go through dropTouchHandler.
 */
#include "ui/KvTextField.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvTextFieldDelegate.h"
#include "ui/KvTextInput.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace Korvane {

namespace {
// Each tick flips the caret once, so a full on and off cycle takes two intervals, 0.8.
constexpr float kBlinkInterval = 0.4f;
constexpr int kTouchPriority = 100;
} // namespace

KvTextField* KvTextField::create(float fontSize) {
    KvTextField* field = new KvTextField();
    return eng::finishCreate(field, field->init(fontSize));
}

KvTextField::~KvTextField() {
    dropTouchHandler();
}

bool KvTextField::init(float fontSize) {
    if (!KvUILayer::init()) return false;
    m_background = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255));
    m_background->setVisible(false);
    addChild(m_background, -1);
    // Comes after the background is created because the setContentSize override also resizes the
    // background, when there is one.
    setContentSize(eng::Size(180, 20));

    m_caret = eng::LabelTTF::create("|", "Arial", fontSize);
    m_caret->setColor(eng::Color3B::BLACK);
    m_caret->setVisible(false);
    m_caret->setAnchorPoint(eng::Point(0, 0));
    m_caret->setPosition(eng::Point(2, 2));
    addChild(m_caret);

    m_input = KvTextInput::create("", "Arial", fontSize);
    m_input->setAnchorPoint(eng::Point(0, 0));
    m_input->setPosition(eng::Point(2, 2));
    m_input->setColor(eng::Color3B::BLACK);
    m_input->m_listener = this;
    m_input->setDelegate(this);
    addChild(m_input);

    setIsTouchEnable(true);
    setTouchDelegate(this);
    return true;
}

void KvTextField::setFocus(bool focus) {
    if (focus) {
        // Runs before the focus test, so calling this on a field that already has the focus
        // attaches the keyboard again without restarting the caret or repeating onFocus. A
        // keyboard type of 0 or more wins over the password flag: type -1 with the flag set
        // attaches with 1.
        if (m_input)
            m_input->attachWithIME(m_keyboardType >= 0 ? m_keyboardType : (m_passwordKeyboard ? 1 : 0),
                                   m_input->m_returnKeyType);
        if (m_focused) return;
        placeCaret();
        unschedule(&KvTextField::blink);
        if (m_caret) m_caret->setVisible(true);
        schedule(&KvTextField::blink, kBlinkInterval);
        eng::TouchDispatcher* dispatcher = eng::Director::instance()->getTouchDispatcher();
        // The last argument leaves touches unswallowed, so the touch that ends the focus can still
        // reach what lies under it.
        if (!dispatcher->isRegistered(this)) dispatcher->addTargetedDelegate(this, kTouchPriority, false);
        m_focused = true;
        // Told last, when the flag, the caret and the registration are all in place, so the
        // delegate may call back into the field.
        if (m_delegate) m_delegate->onFocus(this);
        return;
    }
    if (!m_focused) return;
    if (m_closeKeyboardWithFocus && m_input) m_input->detachWithIME();
    if (m_caret) m_caret->setVisible(false);
    // Cleared before onBlur, so a delegate that calls setFocus(false) again from there returns at
    // the test above instead of recursing.
    m_focused = false;
    unschedule(&KvTextField::blink);
    dropTouchHandler();
    if (m_delegate) m_delegate->onBlur(this);
}

void KvTextField::detachIme() {
    if (m_caret) m_caret->setVisible(false);
    m_focused = false;
    // Unlike setFocus(false), this neither checks m_focused nor looks at m_closeKeyboardWithFocus,
    // so it also detaches the keyboard of a field set to keep it open.
    if (m_input) m_input->detachWithIME();
    unschedule(&KvTextField::blink);
    dropTouchHandler();
}

void KvTextField::setIsPassword(bool password) {
    if (m_input) m_input->setIsPassword(password);
    // Read at the next attach in setFocus; a keyboard that is already open is not changed from
    // here.
    m_passwordKeyboard = password;
}

void KvTextField::setInputShow(bool show) {
    if (m_input) m_input->setVisible(show);
    if (m_caret) m_caret->setVisible(show);
}

void KvTextField::setBackgTrans(bool transparent) {
    if (m_background) m_background->setVisible(!transparent);
}

const char* KvTextField::getString() const {
    return m_input ? m_input->getText() : nullptr;
}

void KvTextField::setColor(const eng::Color3B& color) {
    if (m_input) m_input->setColor(color);
    if (m_caret) m_caret->setColor(color);
}

void KvTextField::setContentSize(const eng::Size& size) {
    KvClipLayer::setContentSize(size);
    if (m_background) m_background->setContentSize(size);
}

void KvTextField::onExit() {
    if (m_focused && m_closeKeyboardWithFocus && m_input) m_input->detachWithIME();
    dropTouchHandler();
    KvClipLayer::onExit();
}

void KvTextField::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)node, (void)event;
    if (!m_focused) setFocus(true);
}

bool KvTextField::touchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (m_focused && !KvNodeHelper::touchInNode(this, touch, eng::Size(0, 0))) setFocus(false);
    return false;
}

void KvTextField::onTextChanged(eng::Node* node) {
    (void)node;
    if (!m_input) return;
    float w = m_input->getContentSize().width;
    float c = m_caret ? m_caret->getContentSize().width : 0;
    float width = getContentSize().width;
    if (w + c > width) {
        // Shifts the input left until the caret fits at the right edge. With text 170, caret 5 and
        // field 160, x becomes 160 - 175 = -15, so the text ends at 155 and the caret at 160.
        m_input->setPositionX(width - (w + c));
        if (m_delegate) m_delegate->onTextBound(this);
    } else {
        m_input->setPositionX(0);
    }
    if (m_delegate) m_delegate->onTextChanged(this);
    // Has to follow the repositioning, since the caret is placed from the input's x and width.
    // Being after the delegate calls, it also takes in changes they make to the text.
    placeCaret();
}

void KvTextField::onBoardSize(const eng::Size& size) {
    if (m_delegate) m_delegate->onBoardChanged(this, size.height);
}

void KvTextField::onLimitCount(eng::Node* node) {
    (void)node;
    if (m_delegate) m_delegate->onLimitCount(this);
}

bool KvTextField::onTextFieldInsertText(eng::TextFieldTTF* sender, const char* text, int length) {
    (void)sender;
    // Only a lone newline counts as the return key; longer text that contains one is let through
    // like ordinary input. Testing the length first means text[0] is read only when there is a
    // character.
    if (length != 1 || text[0] != '\n') return false;
    if (m_delegate) m_delegate->onKeyReturn(this);
    // Refusing the return key keeps the keyboard open.
    return !m_closeKeyboardWithFocus;
}

void KvTextField::blink(float dt) {
    (void)dt;
    // Flips the caret's current visibility rather than keeping a phase, so setFocus can show it at
    // once and the first tick hides it.
    if (m_caret) m_caret->setVisible(!m_caret->isVisible());
}

void KvTextField::placeCaret() {
    if (!m_caret || !m_input) return;
    // An empty input shows its (empty) placeholder, so its width is the text's.
    float x = m_input->getPositionX() + (m_input->getCharCount() > 0 ? m_input->getContentSize().width : 0);
    m_caret->setPosition(eng::Point(x, 3));
}

void KvTextField::dropTouchHandler() {
    eng::TouchDispatcher* dispatcher = eng::Director::instance()->getTouchDispatcher();
    // The registration test lets the blur, detachIme, onExit and the destructor each call this in
    // any order; once the field is unregistered, further calls do nothing.
    if (dispatcher && dispatcher->isRegistered(this)) dispatcher->removeDelegate(this);
}

} // namespace Korvane
