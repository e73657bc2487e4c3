// What the campaign scene hears from its chapter map. Both do nothing unless overridden.
#pragma once

namespace Korvane {

class KvMapPanelDelegate {
public:
    virtual ~KvMapPanelDelegate() = default;
    virtual void onMapClose() {}
    virtual void onMapFight(unsigned stageId) { (void)stageId; }
};

} // namespace Korvane
