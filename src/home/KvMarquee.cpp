// The banner's notice queue and its shown state.
#include "home/KvMarquee.h"

#include "engine/Array.h"
#include "home/Marquee.h"

namespace Korvane {

KvMarquee* KvMarquee::instance() {
    static KvMarquee* s_instance = new KvMarquee();
    return s_instance;
}

KvMarquee::KvMarquee() : m_queue(new eng::Array()) {}

void KvMarquee::addInfo(Marquee* notice, bool toChat) {
    (void)toChat;
    if (!notice) return;
    m_queue->addObject(notice);
}

void KvMarquee::show() {
    if (m_queue->empty() || m_visible) return;
    m_visible = true;
}

void KvMarquee::hide() {
    m_visible = false;
}

void KvMarquee::clearData() {
    m_queue->removeAllObjects();
    if (m_visible) hide();
}

std::size_t KvMarquee::queueLength() const {
    return m_queue->count();
}

Marquee* KvMarquee::front() const {
    return static_cast<Marquee*>(m_queue->objectAtIndex(0));
}

} // namespace Korvane
