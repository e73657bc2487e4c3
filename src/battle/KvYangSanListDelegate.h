// Told that the player chose to create a team (join 0, no team) or to join one (join 1).
#pragma once

namespace Korvane {

struct YangSanTeamInfo;

class KvYangSanListDelegate {
public:
    virtual ~KvYangSanListDelegate() = default;
    virtual void onYangSanListSel(int join, const YangSanTeamInfo* team) = 0;
};

} // namespace Korvane
