// A small observer list by event-type bits: an event goes to the listed observers whose mask
// shares a bit with its type, in the order they were added, until one claims it. One list for the
// run; main thread only.
#pragma once

#include <vector>

namespace Korvane {

class KvEventObserver;

class KvEventCenter {
public:
    // ORs the bits into the observer's mask and lists it once.
    static void addEventObserver(unsigned mask, KvEventObserver* observer);
    // Clears the bits; an observer left with none leaves the list.
    static void removeEventObserver(unsigned mask, KvEventObserver* observer);
    // Whether an observer claimed the event.
    static bool submitEvent(unsigned type, void* data);
    static bool isListed(const KvEventObserver* observer);

private:
    static std::vector<KvEventObserver*>& observers();
};

} // namespace Korvane
