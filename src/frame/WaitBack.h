// The result a waiting box hands its owner: whether the claim succeeded and the text to show.
#pragma once

#include <string>

namespace Korvane {

struct WaitBack {
    bool ok = false;
    std::string message;
};

} // namespace Korvane
