// The own union's results (member "best_union|getselfunionmatchresult"): whether it takes part
// (status 1) and its matches in order. Missing members read as 0 or empty. The player contest's
// record reads the same form under its own keys through decodeWith.
#pragma once

#include "union/SelfMatchInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetSelfUnionMatchResult {
    int status = 0;
    std::vector<SelfMatchInfo> info;

    void decode(const eng::Dictionary* member);

protected:
    // How one contest names a match's members.
    struct Keys {
        const char* id;
        const char* name;
        const char* aId;
        const char* aName;
        int resultWhenAbsent; // "result" read when the entry lacks it
        bool hasNum;          // the fight's number within its match
        const char* tag;      // of the log line of a skipped entry
    };
    void decodeWith(const eng::Dictionary* member, const Keys& keys);
};

} // namespace Korvane
