// The event list of "main|getactivitylist": one event record per entry of its "list". A reply
// record; main thread only.
#pragma once

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class ActivityInfo;

class RspGetActivityList {
public:
    RspGetActivityList() = default;
    ~RspGetActivityList();
    RspGetActivityList(const RspGetActivityList&) = delete;
    RspGetActivityList& operator=(const RspGetActivityList&) = delete;

    // Reads the member's "list"; false when the member or its list is missing.
    bool decode(const eng::Dictionary* reply);

    // Retained records in list order, except that login-gift events (type 8) are put in front.
    std::vector<ActivityInfo*> list;
};

} // namespace Korvane
