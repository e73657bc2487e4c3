// Something that can take keyboard input. Every delegate hears the keyboard's show and hide
// notifications; only the one attached to the IME receives typed text. Attaching asks the current
// delegate to let go first; only the attached delegate can detach. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace eng {

// The keyboard's frame before and after the change, in design points; its height is end.size.height.
struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // True when this delegate is (now) the attached one.
    virtual bool attachWithIME();
    // True when this delegate was attached and has let go.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int length) { (void)text, (void)length; }
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return ""; }

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) { (void)info; }

protected:
    // Joins the dispatcher's listeners.
    IMEDelegate();
};

} // namespace eng
