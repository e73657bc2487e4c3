// The label inside a text field: an IME-driven engine text field that keeps the text exactly as
// typed apart from what it shows (password masking), refuses input beyond its character limit and
// reports text changes and the keyboard's size to its listener (not owned). Main thread only.
#pragma once

#include "engine/TextFieldTTF.h"

#include <cstdint>
#include <string>

namespace Korvane {

class KvKvTextInputDelegate;

using KvReturnKeyType = std::int32_t;

class KvTextInput : public eng::TextFieldTTF {
public:
    // Autoreleased.
    static KvTextInput* create(const char* placeholder, const char* font, float fontSize);
    ~KvTextInput() override;

    // The stored text in password mode, else the shown text.
    const char* getText() const;
    // Stores and shows (masked in password mode) without telling the listener.
    void setText(const char* text);
    // Characters of the shown text.
    int getLength() const { return getCharCount(); }
    void setIsPassword(bool password);
    bool isPassword() const { return m_password; }
    bool isMaskPending() const { return m_maskPending; }
    // Engine set, then the listener hears the change.
    void setString(const std::string& text) override;
    // The keyboard opens through the plain IME attach; the types are only kept.
    bool attachWithIME(int keyboardType, KvReturnKeyType returnKeyType);
    using eng::TextFieldTTF::attachWithIME;
    // The types of the last attach.
    int getKeyboardType() const { return m_keyboardType; }
    KvReturnKeyType getReturnKeyType() const { return m_returnKeyType; }
    void keyBackClicked() {}

    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    void keyboardWillShow(eng::IMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(eng::IMEKeyboardNotificationInfo& info) override;

    // One bullet for every byte of the text.
    static std::string maskOf(const std::string& text);

    KvReturnKeyType m_returnKeyType = 0;
    KvKvTextInputDelegate* m_listener = nullptr; // not owned
    std::int32_t m_maxChars = 50;

private:
    KvTextInput() = default;
    void insertPart(const std::string& part);
    void remask(float dt);

    std::string m_stored;
    bool m_password = false;
    bool m_maskPending = false;
    int m_keyboardType = 0;
};

} // namespace Korvane
