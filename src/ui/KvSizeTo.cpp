// The content-size tween; see KvSizeTo.h.
#include "ui/KvSizeTo.h"

#include "engine/Node.h"

#include <algorithm>

namespace Korvane {

// The end size is clamped in initWithDuration, before any start, so everything later can rely on
// it being zero or more.
KvSizeTo* KvSizeTo::create(float duration, const eng::Size& size) {
    KvSizeTo* action = new KvSizeTo();
    action->initWithDuration(duration, size);
    action->autorelease();
    return action;
}

bool KvSizeTo::initWithDuration(float duration, const eng::Size& size) {
    eng::ActionInterval::initWithDuration(duration);
    m_endSize = eng::Size(std::max(0.0f, size.width), std::max(0.0f, size.height));
    return true;
}

// The clone takes the clamped end size but no start size: it measures its own target in
// startWithTarget.
KvSizeTo* KvSizeTo::clone() const {
    return create(getDuration(), m_endSize);
}

void KvSizeTo::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    m_startSize = target ? target->getContentSize() : eng::Size();
    // The difference may be negative, which shrinks the node: from 100 by 40 to 50 by 80 it is -50
    // and 40, so update(0.5) sets 75 by 60.
    m_delta = eng::Size(m_endSize.width - m_startSize.width, m_endSize.height - m_startSize.height);
}

void KvSizeTo::update(float t) {
    if (!getTarget()) return;
    getTarget()->setContentSize(
        eng::Size(m_startSize.width + m_delta.width * t, m_startSize.height + m_delta.height * t));
}

} // namespace Korvane
