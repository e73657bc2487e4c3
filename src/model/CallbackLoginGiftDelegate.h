// Told that the login rewards and the gift-pack states have arrived. Empty default.
#pragma once

namespace Korvane {

class CallbackLoginGiftDelegate {
public:
    virtual ~CallbackLoginGiftDelegate() = default;
    virtual void callbackLoginGift() {}
};

} // namespace Korvane
