// Which weekly contest a screen serves, as a value: its commands with their actions (reply members
// are "<Module>|<action>", tried as written and then lower-cased), its text table, sheet and
// observer bit, and its current stage key. The contest screens read everything that differs
// between the union and the player contest from here. Main thread only.
#pragma once

#include "frame/net/KvCommand.h"

#include <string>

namespace Korvane {

struct ContestCommand {
    KvCommand command = KvCommand::BestUnionGetBestUnion;
    const char* action = "";
};

struct ContestKind {
    const char* module = "";
    const char* textTable = "";
    const char* sheet = "";      // the contest's own sheet, without its extension
    int stageBit = 0;            // the player state's observer bit of the stage key
    ContestCommand doBet;        // supporting an entrant
    ContestCommand doJoin;       // signing up
    ContestCommand getView;      // the contest panel's view
    ContestCommand getBetRank;   // the support ranking
    ContestCommand getBetReward; // the supporter's reward
    ContestCommand getHaveReward;
    ContestCommand getResultReward; // the participant's reward
    ContestCommand getSelfResult;   // the own results
    ContestCommand matchResult;     // one match's fights
    ContestCommand matchShow;       // the bracket
    const char* betQuery = "";      // the support command's query, one "%d"

    static const ContestKind& unionContest();

    // "<module>|<action>".
    std::string member(const ContestCommand& command) const;
    // A text of the contest's table; the key itself when the table lacks it.
    const char* text(const char* key) const;
    // The contest's current stage key.
    std::string stage() const;
};

} // namespace Korvane
