/*
 * Keeps a responder's flag and its entry in the router's list in step: the early return on an
 * unchanged value prevents double adds, and destruction while enabled removes the entry.
 */
#include "frame/KvTouchResponder.h"

#include "frame/KvTouchHandler.h"

namespace Korvane {

KvTouchResponder::~KvTouchResponder() {
    if (m_touchEnabled) KvTouchHandler::sharedHandler()->removeResponder(this);
}

void KvTouchResponder::setIsTouchEnable(bool enable) {
    if (m_touchEnabled == enable) return;
    m_touchEnabled = enable;
    if (enable) {
        KvTouchHandler::sharedHandler()->addResponder(this);
    } else {
        KvTouchHandler::sharedHandler()->removeResponder(this);
    }
}

} // namespace Korvane
