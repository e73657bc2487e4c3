// The tactic sheet row's text columns.
#include "model/TacticalInfo.h"

#include "frame/KvString.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"

namespace Korvane {

// Turns the raw text columns of a tactic row into numbers on each call, without caching, and picks
// the name colour from a fixed table.
int TacticalInfo::tactical_exp_quality = 0;

void TacticalInfo::readExpQuality() {
    tactical_exp_quality = replyToInt(GlobalConfig::getValueByName("tactical_exp_quality").c_str());
}

std::vector<int> TacticalInfo::type() const {
    std::vector<int> kinds;
    if (m_type.empty()) return kinds;
    std::vector<std::string> parts;
    spliteStr(m_type.c_str(), parts, '|');
    for (const std::string& p : parts)
        kinds.push_back(replyToInt(p.c_str()));
    return kinds;
}

std::vector<TEffect> TacticalInfo::effects() const {
    std::vector<TEffect> list;
    std::vector<std::string> parts;
    spliteStr(e_value.c_str(), parts, '|');
    for (const std::string& p : parts) {
        std::vector<std::string> pair;
        spliteStr(p.c_str(), pair, ':');
        // Parts lacking a value are dropped: "3:20|5" gives only effect 3 with 20.
        if (pair.size() < 2) continue;
        list.push_back({replyToInt(pair[0].c_str()), replyToInt(pair[1].c_str())});
    }
    return list;
}

int TacticalInfo::nameColor() const {
    // The bounds match the ten entries of COLOR: quality 2 gives 0xFFFFFF, while -1 and 10 both
    // fall back to entry 0.
    return quality >= 0 && quality < 10 ? COLOR[quality] : COLOR[0];
}

} // namespace Korvane
