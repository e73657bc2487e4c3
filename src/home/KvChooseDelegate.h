// Told which role the player chose on the role choice panel. Empty default.
#pragma once

namespace Korvane {

class KvChooseDelegate {
public:
    virtual ~KvChooseDelegate() = default;
    virtual void login(int roleId) { (void)roleId; }
};

} // namespace Korvane
