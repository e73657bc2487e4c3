// The banner's notice queue and its shown state.
#include "home/KvMarquee.h"

#include "engine/Array.h"
#include "home/Marquee.h"
#include "model/KvChatList.h"

#include <algorithm>
#include <cstring>

namespace Korvane {

KvMarquee* KvMarquee::instance() {
    static KvMarquee* s_instance = new KvMarquee();
    return s_instance;
}

KvMarquee::KvMarquee() : m_queue(new eng::Array()) {}

void KvMarquee::addInfo(Marquee* notice, bool toChat) {
    if (!notice) return;
    m_queue->addObject(notice);
    if (!toChat) return;
    // Filed as a system line of the chat, cut to what a chat line holds.
    tagPKT_CHAT_ACK packet;
    packet.receiver = KvChatList::kSystemReceiver;
    std::size_t length = std::min<std::size_t>(notice->text.size(), tagPKT_CHAT_ACK::kMaxText);
    std::memcpy(packet.text, notice->text.data(), length);
    packet.text[length] = '\0';
    packet.length = static_cast<unsigned short>(length);
    KvChatList::instance()->setTabIndex(4);
    KvChatList::instance()->addChatWhitAPK(packet);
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
