// Told that a heartbeat answer has been read. Empty default.
#pragma once

namespace Korvane {

class CallbackUserHeartDelegate {
public:
    virtual ~CallbackUserHeartDelegate() = default;
    virtual void onCallbackUserHeart() {}
};

} // namespace Korvane
