// The reward types of the event-reward window.
#include "quest/ActiveRewardKind.h"

namespace Korvane {

namespace {

const ActiveRewardKind kKinds[] = {
    {1, 20, 207, 217, "activity_32", "activity_25", "Money"},
    {2, 19, 203, 214, "activity_33", "activity_42", "Money"},
    // One payment reaching a tier: the tiers of paid gold, each claimed by its grade.
    {3, 39, 320, 321, "activity_34", "activity_34", "Money", "conmon_title_content.png", true},
    {10, 30, 195, 208, "", "activity_27", "Times"},
    {11, 31, 197, 210, "", "activity_28", "Times"},
    {12, 32, 205, 215, "", "activity_29", "Times"},
    {13, 33, 199, 212, "", "activity_30", "Times"},
    {14, 34, 200, 213, "", "activity_31", "Times"},
};

} // namespace

const ActiveRewardKind* activeRewardKind(int type) {
    for (const ActiveRewardKind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

} // namespace Korvane
