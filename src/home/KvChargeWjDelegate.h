// The store channel's account events as the Java side reports them. Empty defaults.
#pragma once

namespace Korvane {

class KvChargeWjDelegate {
public:
    virtual ~KvChargeWjDelegate() = default;
    virtual void onChargeLoginSuc() {}
    virtual void onChargeLogout() {}
    virtual void onChargeLoginFail() {}
    virtual void onChargePlatformLeaved() {}
    virtual void onChargeLoad() {}
};

} // namespace Korvane
