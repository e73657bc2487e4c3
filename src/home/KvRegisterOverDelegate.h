// Told the new account and its password once a registration succeeded and the player confirmed.
#pragma once

#include <string>

namespace Korvane {

class KvRegisterOverDelegate {
public:
    virtual ~KvRegisterOverDelegate() = default;
    virtual void onCallbackRegisterOver(const std::string& account, const std::string& password) {
        (void)account, (void)password;
    }
};

} // namespace Korvane
