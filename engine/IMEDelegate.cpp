/*
 * Ties a delegate's lifetime to the shared IMEDispatcher: construction registers it, destruction
 * removes it. Attachment is stored only in the dispatcher, so attach, detach and the query all go
 * there.
 */
#include "engine/IMEDelegate.h"

#include "engine/IMEDispatcher.h"

namespace eng {

IMEDelegate::IMEDelegate() {
    IMEDispatcher::instance()->addDelegate(this);
}

IMEDelegate::~IMEDelegate() {
    IMEDispatcher::instance()->removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::instance()->attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::instance()->detachDelegateWithIME(this);
}

bool IMEDelegate::isAttachedWithIME() const {
    return IMEDispatcher::instance()->attachedDelegate() == this;
}

} // namespace eng
