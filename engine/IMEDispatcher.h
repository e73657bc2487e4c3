// Routes keyboard input: text and delete-backward to the one attached delegate, keyboard show and
// hide notifications to every delegate in the order they were made. A delegate removed (destroyed)
// during a notification is skipped. Main thread only.
#pragma once

#include <vector>

namespace eng {

class IMEDelegate;
struct IMEKeyboardNotificationInfo;

class IMEDispatcher {
public:
    static IMEDispatcher* instance();

    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* attachedDelegate() const { return _attached; }
    bool isAnyDelegateAttachedWithIME() const { return _attached != nullptr; }

    void dispatchInsertText(const char* text, int length);
    void dispatchDeleteBackward();
    const char* getContentText() const;
    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

    // Forgets the attached delegate without telling it (between tests).
    void reset() { _attached = nullptr; }

private:
    IMEDispatcher() = default;
    template <typename F> void notifyAll(F call);

    std::vector<IMEDelegate*> _delegates;
    IMEDelegate* _attached = nullptr;
};

} // namespace eng
