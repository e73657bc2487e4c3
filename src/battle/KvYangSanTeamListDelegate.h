// Told by the team campaign's list page that the player went back to the stages or is now in a team.
#pragma once

namespace Korvane {

class KvYangSanTeamListDelegate {
public:
    virtual ~KvYangSanTeamListDelegate() = default;
    virtual void onYangSanTeamListBack() = 0;
    virtual void onYangSanTeamListSel() = 0;
};

} // namespace Korvane
