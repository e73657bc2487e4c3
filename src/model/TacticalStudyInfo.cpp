// The study row's cost text.
#include "model/TacticalStudyInfo.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

// Splits the cost text anew on each call and turns the parts into numbers in their order, so
// "4:0:500" gives 4, 0 and 500, and expendGold picks the 500.
std::vector<int> TacticalStudyInfo::expend() const {
    std::vector<int> values;
    if (expendText.empty()) return values;
    std::vector<std::string> parts;
    spliteStr(expendText.c_str(), parts, ':');
    for (const std::string& p : parts)
        values.push_back(replyToInt(p.c_str()));
    return values;
}

int TacticalStudyInfo::expendGold() const {
    const std::vector<int> values = expend();
    return values.size() > 2 ? values[2] : 0;
}

} // namespace Korvane
