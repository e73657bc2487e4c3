// Told that the team campaign's stage tip was asked to open the stage's teams.
#pragma once

namespace Korvane {

class KvYangSanTipDelegate {
public:
    virtual ~KvYangSanTipDelegate() = default;
    virtual void onYangSanTipFight() = 0;
};

} // namespace Korvane
