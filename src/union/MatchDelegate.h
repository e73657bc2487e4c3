// Told by a bracket node which match marker was tapped ("p" + match index + round).
#pragma once

#include <string>

namespace Korvane {

class MatchDelegate {
public:
    virtual ~MatchDelegate() = default;
    virtual void onMatchClick(std::string key) = 0;
};

} // namespace Korvane
