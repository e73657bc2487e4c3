// One running event as the event list reports it. An engine object held by the event model and by
// the second reading of the same list; plain data, main thread only.
#pragma once

#include "model/ItemInfo.h"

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
    // Reads one entry of the event list; absent members read as 0 or empty text. The value is
    // read by the event type: plain text, a list of items, or not at all.
    void read(const eng::Dictionary* entry);
    // The value's reading for a type: groups joined by "|", fields by ":"; a group shorter than the
    // fields read is skipped.
    void readValue(const std::string& text);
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
    // The rewards of the event types whose value lists them, each with the extra number of its
    // format (a reward tier's threshold); empty for the other types.
    std::vector<ItemInfo> items;
    // For the login-send event: true while the gift cannot be claimed (taken, or not offered). The
    // login road clears it when the server offers the gift; a claim sets it again.
    bool loginSend = true;
};

} // namespace Korvane
