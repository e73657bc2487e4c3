// One running event as the event list reports it. An engine object held by the event model and by
// the second reading of the same list; plain data, main thread only.
#pragma once

#include "model/StageAward.h"

#include "engine/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class ActivityInfo : public eng::Ref {
public:
    // The event type of the login-send event.
    static constexpr int kLoginSend = 8;

    static ActivityInfo* create();
    // Reads one entry of the event list; absent members read as 0 or empty text.
    void read(const eng::Dictionary* entry);
    // The second reading's decode: also the entry's ids, and the picture kept as sent.
    void readListEntry(const eng::Dictionary* entry);

    int id = 0;
    int g_id = 0;
    // The event's "a_id".
    int type = 0;
    std::string name;
    std::string content;
    std::string pic;
    std::string value;
    int startTime = 0;
    int endTime = 0;
    // The reward lines of the event kinds whose value lists rewards; filled with those kinds.
    std::vector<StageAward> rewards;
    // For the login-send event: whether today's login gift is still to be sent.
    bool loginSend = true;
};

} // namespace Korvane
