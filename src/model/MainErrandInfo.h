// One row of the quest sheet `main_errand` (main and officer quests alike). A plain value; e_id 0
// means the quest is not in the sheet.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

struct MainErrandInfo {
    std::string target_text;
    std::string reward_text;
    std::string opt_reward_text;
    // The feature ids the quest opens, '|'-separated; "0" for none.
    std::string func;
    int e_id = 0;
    std::string name;
    int type = 0;
    std::string desc;
    int need_lv = 0;

    // Items split at '|', each split at ':' into integers; "0" gives none.
    std::vector<std::vector<int>> target() const;
    std::vector<std::vector<int>> reward() const;
    std::vector<int> opt_reward() const;
    std::vector<int> open_fdo() const;
};

} // namespace Korvane
