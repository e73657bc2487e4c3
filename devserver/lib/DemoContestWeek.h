// The week both demo contests, of unions and of players, run through: its stage keys in order, how
// far an entrant of the bracket of 32 has come at a stage, and the panel's stage counters.
#pragma once

#include <string>

namespace devserver {

class DemoContestWeek {
public:
    // The stage's place in the week ("join" 0 ... "reward" 12); an unknown key reads as "join".
    static int stageIndex(const std::string& stage);
    static bool isStage(const std::string& stage);
    // The rank the entrant at index 0 to 31 holds: the first of each pair goes on, so 0 wins it all.
    static int rankAt(int index, const std::string& stage);
    // The "status" and "type" members of the contest panel's view at the stage.
    static std::string status(const std::string& stage);
};

} // namespace devserver
