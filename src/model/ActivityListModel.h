// The running events as the server lists them, in reply order. A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

#include <cstddef>

namespace eng {
class Array;
class Dictionary;
class Node;
} // namespace eng

namespace Korvane {

class ActivityInfo;

class ActivityListModel : public KvHttpPost1Delegate {
public:
    static ActivityListModel* instance();

    // The event records (engine objects, owned by the model).
    eng::Array* events() const { return m_events; }
    std::size_t eventCount() const;
    // Replaces the events with those of "main|getactivitylist" when the reply holds it.
    void updateActivity(eng::Dictionary* reply);
    // The first event of that type, or null.
    ActivityInfo* getActivityInfo(unsigned char type) const;
    // Whether an event of the type (modulo 256) runs; a node given is shown exactly then.
    bool getHaveActive(int type, eng::Node* node) const;
    // Whether an event of the type exists and now (server seconds) lies in [start, end).
    bool getPlaying(unsigned char type, float now) const;
    // Deletes all events.
    void clearData();

private:
    ActivityListModel();

    eng::Array* m_events = nullptr;
};

} // namespace Korvane
