// Told which zone the player picked on the zone list. Empty default.
#pragma once

namespace Korvane {

class ZoneInfo;

class KvZoneDelegate {
public:
    virtual ~KvZoneDelegate() = default;
    virtual void onZoneSel(ZoneInfo* zone) { (void)zone; }
};

} // namespace Korvane
