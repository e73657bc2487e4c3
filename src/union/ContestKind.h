// Which weekly contest a screen serves, as a value: its commands (reply members are "<Module>|"
// followed by the command's action in the route table, tried as written and then lower-cased), its text
// table, sheet and observer bit, its current stage key, and the places where the contest panel of one contest
// differs from the other's (texts, entry rule, reward flags, the owner flag, the bracket and the
// rules window). The contest screens read everything that differs between the union and the player
// contest from here. Main thread only.
#pragma once

#include "frame/net/KvCommand.h"
#include "union/MatchInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class RspGetBetReward;

// A command of the contest; its action is the route table's.
struct ContestCommand {
    KvCommand command = KvCommand::BestUnionGetBestUnion;
};

// A bracket reply as the contest panel needs it.
struct ContestBracket {
    int bet = 0; // the entrant already supported this week, 0 for none
    int old = 0;
    std::vector<MatchInfo> match;
};

struct ContestKind {
    const char* module = "";
    const char* textTable = "";
    const char* keyPrefix = "";  // of the contest's own text keys, numbered after it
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

    // The contest panel's view keys.
    const char* joinView = "";
    const char* knockoutView = "";
    const char* matchView = "";
    // The contest panel's numbered texts.
    int titleText = 0;
    int firstStageText = 0; // the first of the nine stage labels
    int oldBracketText = 0; // waiting for last week's bracket
    int newBracketText = 0;
    // The sign-up button needs the union owner's flag besides "is_can".
    bool needsOwner = false;
    const char* betFlag = ""; // of the reward check's reply
    const char* resultFlag = "";
    // The entry rule under "Requirements".
    std::string (*requirement)() = nullptr;
    ContestBracket (*decodeBracket)(const eng::Dictionary* member) = nullptr;
    std::unique_ptr<RspGetBetReward> (*newBetReward)() = nullptr;
    // The rules window shows in the running scene rather than inside the panel. (The contest
    // panel itself knows which bracket and rules window each contest opens.)
    bool rulesInScene = false;

    static const ContestKind& unionContest();
    static const ContestKind& playerContest();

    // "<module>|<action>", the action as the command's route names it.
    std::string member(const ContestCommand& command) const;
    // A text of the contest's table; the key itself when the table lacks it.
    const char* text(const char* key) const;
    // The numbered text: the key prefix followed by the number.
    std::string text(int number) const;
    std::string key(int number) const;
    // The contest's current stage key.
    std::string stage() const;
    bool isPlayerContest() const;
};

} // namespace Korvane
