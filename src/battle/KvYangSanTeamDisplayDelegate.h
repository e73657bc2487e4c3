// What the team page reports to the panel: the player left or lost his team, or a battle is to start.
#pragma once

namespace Korvane {

class KvYangSanTeamDisplayDelegate {
public:
    virtual ~KvYangSanTeamDisplayDelegate() = default;
    virtual void onYangSanTeamDisplayOut() {}
    virtual void onYangSanTeamDisplayFight() {}
};

} // namespace Korvane
