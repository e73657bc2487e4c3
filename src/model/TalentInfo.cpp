// The talent row's effect pair.
#include "model/TalentInfo.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <vector>

namespace Korvane {

namespace {

// Splits the effect text anew for each number asked for: "7:150" gives 7 at index 0 and 150 at
// index 1, and an index past the parts gives 0.
int effectPart(const std::string& effect, std::size_t index) {
    std::vector<std::string> parts;
    spliteStr(effect.c_str(), parts, ':');
    return index < parts.size() ? replyToInt(parts[index].c_str()) : 0;
}

} // namespace

int TalentInfo::effectID() const {
    return effectPart(effect, 0);
}

int TalentInfo::effectValue() const {
    return effectPart(effect, 1);
}

} // namespace Korvane
