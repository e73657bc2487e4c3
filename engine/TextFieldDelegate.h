// What a text field tells its owner. Each hook returns true to refuse what is about to happen.
#pragma once

namespace eng {

class TextFieldTTF;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) {
        (void)sender;
        return false;
    }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) {
        (void)sender;
        return false;
    }
    // Asked before typed text is added, and with "\n" when the return key is pressed (refusing it
    // keeps the keyboard open).
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, int length) {
        (void)sender, (void)text, (void)length;
        return false;
    }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deleted, int length) {
        (void)sender, (void)deleted, (void)length;
        return false;
    }
};

} // namespace eng
