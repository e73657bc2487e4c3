// One server notice record as the notice reply lists it. Plain data; main thread only.
#pragma once

#include <string>

namespace eng {
class Dictionary;
}

namespace Korvane {

class ServerNotice {
public:
    // Reads the members; absent ones keep their defaults.
    void decode(const eng::Dictionary* dict);

    int n_id = 0;
    std::string title;
    std::string content;
    std::string url;
    int type = 0;
    int start_time = 0;
    int stop_time = 0;
};

} // namespace Korvane
