// The broadcast banner: a process-wide queue of notices, oldest first, shown over every panel while
// notices wait. Main thread only. The banner's nodes and scrolling come with the town hub's screens;
// this holds the queue that the player state, the chat monitor and the hub feed.
#pragma once

#include <cstddef>

namespace eng {
class Array;
}

namespace Korvane {

class Marquee;

class KvMarquee {
public:
    static KvMarquee* instance();

    // Queues the notice (retained); with toChat it is also filed in the chat's system tab.
    void addInfo(Marquee* notice, bool toChat);
    // Nothing when the queue is empty or the banner is already shown.
    void show();
    void hide();
    // Logout and zone switch: drops every notice and hides the banner.
    void clearData();

    bool isVisible() const { return m_visible; }
    std::size_t queueLength() const;
    // The oldest waiting notice, or null.
    Marquee* front() const;

private:
    KvMarquee();
    ~KvMarquee() = default;

    eng::Array* m_queue = nullptr;
    bool m_visible = false;
};

} // namespace Korvane
