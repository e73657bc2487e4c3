// Told that a limited-time reward counter has been loaded. Empty default.
#pragma once

namespace Korvane {

class ARewardModelListDelegate {
public:
    virtual ~ARewardModelListDelegate() = default;
    virtual void loadARewardList() {}
};

} // namespace Korvane
