/*
 * Keeps a list of registered delegates and at most one of them as the attached one. A delegate
 * must be added before it can attach, and removing it also ends its attachment. Typed text goes
 * through _attached alone, while keyboard notices walk the list through notifyAll. The pointers
 * are not owned, so a delegate has to be removed before it dies.
 */
#include "engine/IMEDispatcher.h"

#include "engine/IMEDelegate.h"

#include <algorithm>

namespace eng {

IMEDispatcher* IMEDispatcher::instance() {
    // Never deleted, so delegates destroyed at program exit can still call removeDelegate.
    static IMEDispatcher* dispatcher = new IMEDispatcher();
    return dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (!delegate) return;
    if (std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end())
        _delegates.push_back(delegate);
}

// Clears the attachment without calling didDetachWithIME, unlike detachDelegateWithIME, and does
// not ask canDetachWithIME either.
void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
    if (_attached == delegate) _attached = nullptr;
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate) return false;
    if (std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end()) return false;
    if (_attached == delegate) return true;
    // Both sides must agree before anything changes: a refusal by either leaves the old delegate
    // attached. _attached is already empty when didDetachWithIME runs, so a query from that
    // callback finds no attachment.
    if (_attached) {
        if (!_attached->canDetachWithIME() || !delegate->canAttachWithIME()) return false;
        IMEDelegate* old = _attached;
        _attached = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    _attached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || _attached != delegate) return false;
    if (!delegate->canDetachWithIME()) return false;
    _attached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, int length) {
    if (!_attached || !text || length <= 0) return;
    _attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (_attached) _attached->deleteBackward();
}

const char* IMEDispatcher::getContentText() const {
    return _attached ? _attached->getContentText() : "";
}

template <typename F> void IMEDispatcher::notifyAll(F call) {
    // Works on a copy because a callback may add or remove delegates, which would invalidate a
    // loop over _delegates itself. A delegate added meanwhile is first told at the next
    // notification.
    std::vector<IMEDelegate*> listeners = _delegates;
    for (IMEDelegate* delegate : listeners) {
        // One listener may destroy another while being told.
        if (std::find(_delegates.begin(), _delegates.end(), delegate) == _delegates.end()) continue;
        call(delegate);
    }
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardWillShow(info); });
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardDidShow(info); });
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardWillHide(info); });
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    notifyAll([&](IMEDelegate* d) { d->keyboardDidHide(info); });
}

} // namespace eng
