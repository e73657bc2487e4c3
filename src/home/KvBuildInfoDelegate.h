// What the building info and management panels ask of the home city map: collect, produce, upgrade,
// finish now. The map layer implements it. Empty defaults.
#pragma once

namespace Korvane {

class KvBuildId;

class KvBuildInfoDelegate {
public:
    virtual ~KvBuildInfoDelegate() = default;
    virtual void sendGain(KvBuildId* building) { (void)building; }
    virtual void sendProduct(KvBuildId* building) { (void)building; }
    virtual void sendUpLv(KvBuildId* building) { (void)building; }
    virtual void overUpLv(KvBuildId* building) { (void)building; }
};

} // namespace Korvane
