/*
 * Turns a stage key into its place in a fixed week and derives ranks and progress counters from
 * that place. rankAt() and status() compare indexes instead of names, so the order of the list in
 * stages() is what gives the keys their meaning. It keeps no state besides that constant list.
 */
#include "DemoContestWeek.h"

#include <vector>

namespace devserver {

namespace {

const std::vector<std::string>& stages() {
    static const std::vector<std::string> order = {
        "join", "knockout", "knockout_end", "sixteen", "sixteen_end", "eight", "eight_end",
        "four", "four_end", "two",          "two_end", "one",         "reward"};
    return order;
}

std::string str(int v) {
    return std::to_string(v);
}

} // namespace

int DemoContestWeek::stageIndex(const std::string& stage) {
    for (std::size_t i = 0; i < stages().size(); ++i)
        if (stages()[i] == stage) return static_cast<int>(i);
    return 0;
}

// Index 0 means either "join" or an unknown key, so the name itself has to settle it.
bool DemoContestWeek::isStage(const std::string& stage) {
    return stageIndex(stage) != 0 || stage == "join";
}

int DemoContestWeek::rankAt(int index, const std::string& stage) {
    const int step = stageIndex(stage);
    int decided = 0;
    if (step >= stageIndex("sixteen_end")) decided = 1;
    if (step >= stageIndex("eight_end")) decided = 2;
    if (step >= stageIndex("four_end")) decided = 3;
    if (step >= stageIndex("two_end")) decided = 4;
    if (step >= stageIndex("reward")) decided = 5;
    int rank = 32;
    for (int round = 1; round <= decided; ++round) {
        // The lower index of each pair goes through, so round r is survived by multiples of 2^r.
        // Index 4 at "four_end" passes 2 and 4, fails 8 and ends at rank 8; index 0 reaches 1 at
        // "reward".
        if (index % (1 << round) != 0) break;
        rank /= 2;
    }
    return rank;
}

std::string DemoContestWeek::status(const std::string& stage) {
    const int step = stageIndex(stage);
    // A running stage counts half its total, a finished one all of it: at "eight" this gives
    // sixteen 16, eight 4, four 0 and two 0.
    auto counter = [step](const char* running, const char* done, int total) {
        if (step >= stageIndex(done)) return total;
        if (step >= stageIndex(running)) return total / 2;
        return 0;
    };
    const int knockout = step >= stageIndex("knockout_end") ? 2 : step == stageIndex("knockout") ? 1 : 0;
    const int one = step >= stageIndex("reward") ? 2 : step == stageIndex("one") ? 1 : 0;
    return "{\"status\":{\"knockout\":" + str(knockout) +
           ",\"sixteen\":" + str(counter("sixteen", "sixteen_end", 16)) +
           ",\"eight\":" + str(counter("eight", "eight_end", 8)) +
           ",\"four\":" + str(counter("four", "four_end", 4)) +
           ",\"two\":" + str(counter("two", "two_end", 2)) + ",\"one\":" + str(one) +
           "},\"type\":" + (step >= stageIndex("knockout_end") ? "1" : "0") + "}";
}

} // namespace devserver
