// Told by a building node of the home city map: its construction or upgrade timer ran out (or the
// player asked to finish at once), or it was raised or lowered for selection. The map layer implements
// it. Empty defaults.
#pragma once

namespace Korvane {

class KvBuildId;

class KvBuildDelegate {
public:
    virtual ~KvBuildDelegate() = default;
    virtual void sendfinishBuild(KvBuildId* building, int isNow) {
        (void)building;
        (void)isNow;
    }
    virtual void onSelBuild(bool selected) { (void)selected; }
};

} // namespace Korvane
