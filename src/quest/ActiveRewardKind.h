// What each reward type of the event-reward window uses: its event, its load and claim commands,
// its title and the caption prefix and unit of its tiers. A table; main thread only.
#pragma once

namespace Korvane {

struct ActiveRewardKind {
    int type = 0;
    int eventId = 0;
    int loadCommand = 0;
    int claimCommand = 0;
    // activity_CN.json keys; an empty title key gives no title.
    const char* titleKey = "";
    const char* prefixKey = "";
    // A common_CN.json key.
    const char* unitKey = "";
};

// The row of a type (1, 2, 10 to 14), or null for any other.
const ActiveRewardKind* activeRewardKind(int type);

} // namespace Korvane
