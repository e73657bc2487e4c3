// Building level records.
#include "model/KvBuildAttriRes.h"

#include "frame/KvString.h"

#include <cstdlib>
#include <string>

namespace Korvane {

// Resets a building level record and parses its resource costs from text.
void KvBuildAttriRes::init() {
    kind = 0;
    lv = 0;
    need_user_lv = 0;
    need_res.clear();
    need_time = 0;
    out1 = out2 = out3 = 0;
    out4 = 0;
    need_people = 0;
}

// Appends without clearing, so a reused list must be emptied first. "1:200|7|2:50" adds {1, 200}
// and {2, 50}; the part without a colon is skipped.
void KvBuildAttriRes::readNeeds(const char* text, std::vector<Build_Need_Res>& out) {
    if (!text || !*text) return;
    std::vector<std::string> pairs;
    spliteStr(text, pairs, '|');
    for (const std::string& pair : pairs) {
        std::vector<std::string> parts;
        spliteStr(pair.c_str(), parts, ':');
        if (parts.size() < 2) continue;
        out.push_back({std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str())});
    }
}

} // namespace Korvane
