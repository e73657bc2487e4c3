// The game's single-line text entry: a clipping layer holding a keyboard-driven text input, a
// blinking caret and an optional white background. A tap on it gives it the focus and opens the
// keyboard; while focused, a touch that begins anywhere else takes the focus away and still reaches
// what lies there. The delegate is not owned. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "ui/KvClipLayer.h"
#include "ui/KvKvTextInputDelegate.h"

#include "engine/Color.h"
#include "engine/TargetedTouchDelegate.h"
#include "engine/TextFieldDelegate.h"

namespace eng {
class LabelTTF;
class LayerColor;
} // namespace eng

namespace Korvane {

class KvTextFieldDelegate;
class KvTextInput;

class KvTextField : public KvClipLayer,
                    public eng::TargetedTouchDelegate,
                    public KvTouchDelegate,
                    public KvKvTextInputDelegate,
                    public eng::TextFieldDelegate {
public:
    // Autoreleased; null when init fails.
    static KvTextField* create(float fontSize);
    ~KvTextField() override;

    using KvClipLayer::init;
    bool init(float fontSize);
    void setFocus(bool focus);
    bool isFocused() const { return m_focused; }
    // Lets go of the keyboard and the focus without telling the delegate.
    void detachIme();
    void setIsPassword(bool password);
    // The keyboard type the next focus attaches with (a numeric pad for a page number, say); without
    // one the password flag picks 1 or 0. The return key type is the input's own.
    void setKeyboardType(int keyboardType) { m_keyboardType = keyboardType; }
    void setInputShow(bool show);
    // True hides the white background.
    void setBackgTrans(bool transparent);
    // Null without an input.
    const char* getString() const;
    void setColor(const eng::Color3B& color) override;
    void setContentSize(const eng::Size& size) override;
    void onExit() override;

    KvTextInput* getInput() const { return m_input; }
    eng::LabelTTF* getCaret() const { return m_caret; }
    eng::LayerColor* getBackground() const { return m_background; }

    // KvTouchDelegate: a touch down on the field focuses it.
    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    // Engine touches while focused: one that begins outside takes the focus away; never claimed.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // From the input.
    void onTextChanged(eng::Node* node) override;
    void onBoardSize(const eng::Size& size) override;
    void onLimitCount(eng::Node* node) override;
    // From the engine text field: the return key.
    bool onTextFieldInsertText(eng::TextFieldTTF* sender, const char* text, int length) override;

    KvTextFieldDelegate* m_delegate = nullptr; // not owned
    // When set, losing the focus and the return key close the keyboard; the chat line clears it.
    bool m_closeKeyboardWithFocus = true;

protected:
    KvTextField() = default;

private:
    void blink(float dt);
    void placeCaret();
    void dropTouchHandler();

    bool m_focused = false;
    KvTextInput* m_input = nullptr;          // child
    eng::LabelTTF* m_caret = nullptr;        // child
    eng::LayerColor* m_background = nullptr; // child
    bool m_passwordKeyboard = false;
    int m_keyboardType = -1;
};

} // namespace Korvane
