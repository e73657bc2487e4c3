// The store channel's account and payment events as the Java side reports them. Empty defaults.
#pragma once

namespace Korvane {

class KvChargeWjDelegate {
public:
    virtual ~KvChargeWjDelegate() = default;
    virtual void onChargeLoad(int code) { (void)code; }
    virtual void onChargeLoginSuc() {}
    virtual void onChargeLogout() {}
    virtual void onChargeLoginFail() {}
    virtual void onChargePlatformLeaved(int code, const char* text) { (void)code, (void)text; }
    virtual void onChargeFinish(const char* text) { (void)text; }
};

} // namespace Korvane
