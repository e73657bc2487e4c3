// What each reward type of the event-reward window uses: its event, its load and claim commands,
// its title, title picture and the caption prefix and unit of its tiers, and whether its tiers are
// claimed one by one (each tier's state from the model's state text, the claim naming its grade) or
// by the counters. A table; main thread only.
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
    const char* pictureName = "conmon_title_instructions.png";
    // Tier i's state is field i of the model's state text, and its claim sends grade i + 1.
    bool perTier = false;
};

// The row of a type (1, 2, 3, 10 to 14), or null for any other.
const ActiveRewardKind* activeRewardKind(int type);

} // namespace Korvane
