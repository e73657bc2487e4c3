/*
 * Keeps the typed text apart from what the label draws: setString is the one place that stores the
 * text, recounts it and picks text or placeholder for the base label, and both typing and deleting
 * end there. Input from the keyboard arrives through insertText and deleteBackward, which ask the
 * delegate first and change nothing it refuses. Attaching and detaching go through IMEDelegate,
 * and the keyboard is switched only when that reports success.
 */
#include "engine/TextFieldTTF.h"

#include "engine/GLView.h"
#include "engine/TextFieldDelegate.h"

namespace eng {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder,
                                                     const std::string& fontName, float fontSize) {
    TextFieldTTF* field = new TextFieldTTF();
    field->initWithPlaceHolder(placeholder, fontName, fontSize);
    field->autorelease();
    return field;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    TextFieldTTF* field = new TextFieldTTF();
    field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize);
    field->autorelease();
    return field;
}

TextFieldTTF::~TextFieldTTF() {
    // Going away while attached must not leave the keyboard open for nobody.
    if (isAttachedWithIME()) GLView::sharedOpenGLView()->setIMEKeyboardState(false);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                       float fontSize) {
    // Has to be set before the label's init, because the setString call made from there reads it.
    _placeholder = placeholder;
    // The label's init sets its text through setString, which shows the placeholder for "".
    return LabelTTF::initWithString("", fontName, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const std::string& fontName,
                                       float fontSize) {
    _placeholder = placeholder;
    return LabelTTF::initWithString(placeholder, fontName, fontSize, dimensions, alignment,
                                    TextVAlignment::Top);
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    _placeholder = placeholder;
    // Goes to the base label directly, so the empty text and its count stay untouched. While there
    // is typed text, the new placeholder waits until setString next gets an empty string.
    if (_inputText.empty()) LabelTTF::setString(_placeholder);
}

void TextFieldTTF::setString(const std::string& text) {
    _inputText = text;
    _charCount = characterCount(text);
    LabelTTF::setString(_inputText.empty() ? _placeholder : _inputText);
}

bool TextFieldTTF::attachWithIME() {
    bool attached = IMEDelegate::attachWithIME();
    if (attached) GLView::sharedOpenGLView()->setIMEKeyboardState(true);
    return attached;
}

bool TextFieldTTF::detachWithIME() {
    bool detached = IMEDelegate::detachWithIME();
    if (detached) GLView::sharedOpenGLView()->setIMEKeyboardState(false);
    return detached;
}

// Turns the delegate's answer round: its hook returns true to refuse, this returns true to allow.
// Without a delegate, attaching is allowed.
bool TextFieldTTF::canAttachWithIME() {
    return !_delegate || !_delegate->onTextFieldAttachWithIME(this);
}

bool TextFieldTTF::canDetachWithIME() {
    return !_delegate || !_delegate->onTextFieldDetachWithIME(this);
}

// Only the part before the first newline is added, and the newline is then offered on its own. For
// "ab\ncd" the delegate is asked about "ab" with length 2, then about "\n" with length 1; "cd" is
// dropped.
void TextFieldTTF::insertText(const char* text, int length) {
    if (!text || length <= 0) return;
    std::string insert(text, static_cast<std::size_t>(length));
    std::size_t newline = insert.find('\n');
    if (newline != std::string::npos) insert.resize(newline);
    if (!insert.empty()) {
        if (_delegate &&
            _delegate->onTextFieldInsertText(this, insert.c_str(), static_cast<int>(insert.size()))) {
            // Refusing the text also skips a newline that came with it, so the keyboard stays
            // open.
            return;
        }
        setString(_inputText + insert);
    }
    if (newline == std::string::npos) return;
    if (_delegate && _delegate->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    std::size_t length = lastCharacterLength(_inputText);
    // With no typed text the delegate is not asked at all.
    if (length == 0) return;
    std::string deleted = _inputText.substr(_inputText.size() - length);
    if (_delegate && _delegate->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(length)))
        return;
    setString(_inputText.substr(0, _inputText.size() - length));
}

// Finds where the last character starts by walking back to its lead byte. "a€" is the bytes 61 E2
// 82 AC: start goes from 3 to 1, where E2 ends the walk, and 4 - 1 = 3 bytes are returned.
std::size_t TextFieldTTF::lastCharacterLength(const std::string& text) {
    if (text.empty()) return 0;
    std::size_t start = text.size() - 1;
    // Step back over continuation bytes (10xxxxxx), at most three of them.
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return text.size() - start;
}

// Counts the bytes that are not continuation bytes, which is one for each code point: "a€" has 4
// bytes and counts 2. An emoji built from several code points counts once for each of them.
int TextFieldTTF::characterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

} // namespace eng
