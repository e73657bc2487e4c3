/*
 * Handles what the keyboard sends to a text field. Input is split at the first newline, cut to the
 * character limit, offered to the engine delegate and only then appended to m_stored, which stays
 * the real text while the shown string may be bullets. In password mode the newest input stays
 * readable until a one-shot timer masks it. Accepted edits end in the listener's onTextChanged,
 * while setIsPassword and the timer go straight to the engine's setString and stay silent.
 */
#include "ui/KvTextInput.h"

#include "ui/KvKvTextInputDelegate.h"
#include "ui/KvUTF8Char.h"

#include "engine/FinishCreate.h"
#include "engine/TextFieldDelegate.h"

#include <vector>

namespace Korvane {

namespace {
constexpr float kRemaskDelay = 2.0f;
const char* const kBullet = "\xE2\x80\xA2";
} // namespace

KvTextInput* KvTextInput::create(const char* placeholder, const char* font, float fontSize) {
    KvTextInput* input = new KvTextInput();
    return eng::finishCreate(
        input, input->initWithPlaceHolder(placeholder ? placeholder : "", font ? font : "Arial", fontSize));
}

KvTextInput::~KvTextInput() {
    // The one-shot timer must not outlive the field it calls.
    if (m_maskPending) unschedule(&KvTextInput::remask);
}

std::string KvTextInput::maskOf(const std::string& text) {
    std::string mask;
    // The bullet takes three bytes in UTF-8, so a two-byte character becomes two bullets and six
    // bytes of mask.
    mask.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i)
        mask += kBullet;
    return mask;
}

// In password mode the pointer leads into m_stored, so it holds only until the next edit.
const char* KvTextInput::getText() const {
    return m_password ? m_stored.c_str() : getString().c_str();
}

void KvTextInput::setText(const char* text) {
    m_stored = text ? text : "";
    eng::TextFieldTTF::setString(m_password ? maskOf(m_stored) : m_stored);
}

void KvTextInput::setIsPassword(bool password) {
    if (password) {
        // Copied only when coming from clear text: on a repeated call the shown string is already
        // a mask and would overwrite the real text.
        if (!m_password) m_stored = getString();
        m_password = true;
        eng::TextFieldTTF::setString(maskOf(m_stored));
        return;
    }
    if (m_maskPending) {
        unschedule(&KvTextInput::remask);
        m_maskPending = false;
    }
    m_password = false;
    eng::TextFieldTTF::setString(m_stored);
}

void KvTextInput::setString(const std::string& text) {
    // In clear the shown text is the text; keep the stored copy with it for a later switch.
    if (!m_password) m_stored = text;
    eng::TextFieldTTF::setString(text);
    if (m_listener) m_listener->onTextChanged(this);
}

bool KvTextInput::attachWithIME(int keyboardType, KvReturnKeyType returnKeyType) {
    m_keyboardType = keyboardType;
    m_returnKeyType = returnKeyType;
    return eng::TextFieldTTF::attachWithIME();
}

void KvTextInput::insertText(const char* text, int length) {
    if (!text || length <= 0) return;
    std::string typed(text, static_cast<std::size_t>(length));
    std::size_t newline = typed.find('\n');
    // Whatever follows the first newline is dropped: "ab\ncd" inserts "ab" and then acts as the
    // return key.
    std::string part = newline == std::string::npos ? typed : typed.substr(0, newline);
    if (!part.empty()) insertPart(part);
    if (newline == std::string::npos) return;
    // The return key is not text: it is offered to the field and never stored.
    if (_delegate && _delegate->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void KvTextInput::insertPart(const std::string& part) {
    // The limit counts the characters typed, also while the shown text is a mask of bytes.
    int room = m_maxChars - KvUTF8Char::getUTF8CharCount(m_stored.c_str());
    if (room <= 0) {
        if (m_listener) m_listener->onLimitCount(this);
        return;
    }
    std::string insert = part;
    if (KvUTF8Char::getUTF8CharCount(part.c_str()) > room) {
        // The cut text is at most as long as the part, and the extra byte leaves room for the
        // terminator.
        std::vector<char> buffer(part.size() + 1);
        KvUTF8Char::cutUTF8String(part.c_str(), buffer.data(), room);
        insert = buffer.data();
    }
    if (_delegate && _delegate->onTextFieldInsertText(this, insert.c_str(), static_cast<int>(insert.size())))
        return;
    // Built before m_stored grows, so older characters are masked and only the new ones are
    // readable: with "ab" stored, typing "c" shows two bullets and c, then three bullets after two
    // seconds.
    std::string shown = m_password ? maskOf(m_stored) : getString();
    m_stored += insert;
    if (m_password) {
        m_maskPending = true;
        scheduleOnce(&KvTextInput::remask, kRemaskDelay);
    }
    setString(shown + insert);
}

void KvTextInput::deleteBackward() {
    // Measured on m_stored, because the mask has one bullet per byte and its last character says
    // nothing about the length of the real one.
    std::size_t length = eng::TextFieldTTF::lastCharacterLength(m_stored);
    if (length == 0) return;
    std::string deleted = m_stored.substr(m_stored.size() - length);
    if (_delegate &&
        _delegate->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(deleted.size())))
        return;
    // One whole character goes from the stored text; the mask is shown again from what is left.
    m_stored.resize(m_stored.size() - length);
    if (!m_password) {
        setString(m_stored);
        return;
    }
    if (m_maskPending) {
        unschedule(&KvTextInput::remask);
        m_maskPending = false;
    }
    // The engine's setter skips the notification that the override makes, so the listener is told
    // separately here.
    eng::TextFieldTTF::setString(maskOf(m_stored));
    if (m_listener) m_listener->onTextChanged(this);
}

void KvTextInput::remask(float dt) {
    (void)dt;
    m_maskPending = false;
    if (m_password) eng::TextFieldTTF::setString(maskOf(m_stored));
}

void KvTextInput::keyboardWillShow(eng::IMEKeyboardNotificationInfo& info) {
    if (m_listener) m_listener->onBoardSize(info.end.size);
}

void KvTextInput::keyboardDidHide(eng::IMEKeyboardNotificationInfo& info) {
    if (m_listener) m_listener->onBoardSize(eng::Size(info.end.size.width, 0));
}

} // namespace Korvane
