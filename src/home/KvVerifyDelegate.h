// Told when the account form has an account and a password to log in with.
#pragma once

namespace Korvane {

class KvVerifyDelegate {
public:
    virtual ~KvVerifyDelegate() = default;
    virtual void onCallBackVerify() {}
};

} // namespace Korvane
