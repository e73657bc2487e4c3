// What a text field tells its owner. Empty defaults.
#pragma once

namespace Korvane {

class KvTextField;

class KvTextFieldDelegate {
public:
    virtual ~KvTextFieldDelegate() = default;

    virtual void onFocus(KvTextField* field) { (void)field; }
    virtual void onBlur(KvTextField* field) { (void)field; }
    // The soft keyboard's height, 0 when it hid.
    virtual void onBoardChanged(KvTextField* field, float keyboardHeight) {
        (void)field, (void)keyboardHeight;
    }
    virtual void onTextChanged(KvTextField* field) { (void)field; }
    // Input was refused because the character limit is reached.
    virtual void onLimitCount(KvTextField* field) { (void)field; }
    virtual void onKeyReturn(KvTextField* field) { (void)field; }
    // The text has grown wider than the field and is scrolled left.
    virtual void onTextBound(KvTextField* field) { (void)field; }
};

} // namespace Korvane
