// Told by the login panel when the whole login chain has finished. Empty default.
#pragma once

namespace Korvane {

class KvLoginDelegate {
public:
    virtual ~KvLoginDelegate() = default;
    virtual void onLoginSuc() {}
};

} // namespace Korvane
