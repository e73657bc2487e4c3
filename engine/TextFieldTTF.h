// A one-line text label driven by the keyboard: it shows its placeholder while empty, attaching
// it to the IME opens the keyboard and detaching closes it, typed text is appended (up to the
// return key, which closes the keyboard unless the delegate refuses it), and delete-backward
// removes one UTF-8 character. The delegate is not retained. Main thread only.
#pragma once

#include "engine/IMEDelegate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace eng {

class TextFieldDelegate;

class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    ~TextFieldTTF() override;

    bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextHAlignment alignment,
                             const std::string& fontName, float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { _delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return _delegate; }
    // Characters of the text (not of the placeholder).
    int getCharCount() const { return _charCount; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setColorSpaceHolder(const Color3B& color) { _placeholderColor = color; }
    const Color3B& getColorSpaceHolder() const { return _placeholderColor; }

    // The text; the label shows the placeholder while it is empty.
    void setString(const std::string& text) override;
    const std::string& getString() const { return _inputText; }

    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    const char* getContentText() override { return _inputText.c_str(); }

    // The byte length of the last UTF-8 character of the text (0 when empty).
    static std::size_t lastCharacterLength(const std::string& text);
    static int characterCount(const std::string& text);

protected:
    TextFieldDelegate* _delegate = nullptr;

private:
    std::string _inputText;
    std::string _placeholder;
    Color3B _placeholderColor = Color3B::GRAY;
    int _charCount = 0;
};

} // namespace eng
