// The player's own results window.
#include "union/BSSelfMatchPanel.h"

#include "frame/KvJsonParser.h"
#include "ui/KvColorLabel.h"
#include "ui/KvColorMarkup.h"
#include "union/ContestReply.h"

#include "engine/Log.h"

namespace Korvane {

// Turns the reply to the own-results request into mark-up sentences, one per fight. onHttpPostBack
// decodes the reply, clears the old lines and, on status 1, passes the fights to renderData. That
// runs setDecided over the whole list before the base renders it, because playerSentence picks its
// wording by the decided flag and sees one fight at a time.
BSSelfMatchPanel::BSSelfMatchPanel() : SelfMatchPanel(ContestKind::playerContest()) {}

bool BSSelfMatchPanel::init() {
    m_title = m_kind.text("bestUser_74");
    m_unionHeader = false;
    return SelfMatchPanel::init();
}

void BSSelfMatchPanel::onHttpPostBack(PostInfo* info) {
    eng::Dictionary* member = resultMember(info);
    if (!member) return;
    RspGetSelfMatchResult rsp;
    rsp.decode(member);
    removeLines();
    if (rsp.status != 1) {
        eng::logInfo("BSSelfMatchPanel", "own results with status %d: nothing to list", rsp.status);
        return;
    }
    renderData(rsp.info);
}

// Needs the fights in playing order, since a second fight is compared with the entry directly
// before it. Results 1, 1 decide the match at fight 2; results 1, 0 leave it open until fight 3.
void BSSelfMatchPanel::setDecided(std::vector<SelfMatchInfo>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        SelfMatchInfo& entry = list[i];
        entry.decided = false;
        if (entry.a_id == 0) {
            entry.decided = true;
        } else if (entry.num == 1) {
            entry.decided = false;
        } else if (entry.num == 2) {
            if (i == 0) eng::logWarning("BSSelfMatchPanel", "a second fight opens the list: not decided");
            // The index test comes first so that a second fight opening the list never reads
            // before its start.
            entry.decided = i > 0 && list[i - 1].result == entry.result;
        } else if (entry.num == 3) {
            entry.decided = true;
        } else {
            eng::logWarning("BSSelfMatchPanel", "fight numbered %d: not decided", entry.num);
        }
    }
}

void BSSelfMatchPanel::renderData(std::vector<SelfMatchInfo> list) {
    setDecided(list);
    SelfMatchPanel::renderData(list);
}

std::string BSSelfMatchPanel::playerSentence(const SelfMatchInfo& shown) const {
    // The line is mark-up: names come from other players and must show as typed.
    SelfMatchInfo entry = shown;
    entry.name = KvColorMarkup::plainText(shown.name);
    entry.a_name = KvColorMarkup::plainText(shown.a_name);
    const int rank = entry.rank;
    const char* roundKey = nullptr;
    switch (rank) {
    case 1:
    case 2:
        roundKey = "bestUser_21";
        break;
    case 4:
        roundKey = "bestUser_20";
        break;
    case 8:
        roundKey = "bestUser_19";
        break;
    case 16:
        roundKey = "bestUser_18";
        break;
    case 32:
        roundKey = "bestUser_17";
        break;
    case 64:
        roundKey = "bestUser_16";
        break;
    default:
        break;
    }
    std::string text;
    // Round 65 is apart from the switch because its text takes both names, while the other round
    // texts take only the player's.
    if (rank == 65)
        text = ContestReply::fill(m_kind.text("bestUser_57"), {entry.name, entry.a_name});
    else if (roundKey)
        text = ContestReply::fill(m_kind.text(roundKey), {entry.name});
    else
        eng::logWarning("BSSelfMatchPanel", "fight of round %d: no round text", rank);
    // The outcome depends on result, opponent, round and decided flag. A decided win in round 16
    // takes bestUser_22 with the opponent's name, 8 and 16. A win above round 32, or a loss
    // without opponent, adds no outcome and leaves the round text alone.
    const bool won = entry.result != 0;
    const bool opponent = entry.a_id != 0;
    const char* outcome = nullptr;
    std::vector<std::string> values{entry.a_name};
    if (won && opponent) {
        if (rank <= 2)
            outcome = entry.decided ? "bestUser_24" : "bestUser_55";
        else if (rank <= 32)
            outcome = entry.decided ? "bestUser_22" : "bestUser_55";
        // Compared as a std::string because comparing two literals' pointers would test addresses,
        // not text.
        if (outcome && std::string(outcome) == "bestUser_22")
            values = {entry.a_name, std::to_string(rank / 2), std::to_string(rank)};
    } else if (won) {
        if (rank < 2) {
            outcome = "bestUser_54";
        } else if (rank <= 32) {
            outcome = "bestUser_53";
            values = {std::to_string(rank)};
        }
    } else if (opponent) {
        if (rank == 2)
            outcome = entry.decided ? "bestUser_48" : "bestUser_56";
        else
            outcome = entry.decided ? "bestUser_23" : "bestUser_56";
    }
    if (outcome) text += ContestReply::fill(m_kind.text(outcome), values);
    return text;
}

KvColorLabel* BSSelfMatchPanel::renderDataInfo(SelfMatchInfo entry) {
    KvColorLabel* label = KvColorLabel::label();
    label->appendStringAutoWrap(playerSentence(entry).c_str(), 15, 2, eng::Color3B(243, 234, 160), 10);
    return label;
}

} // namespace Korvane
