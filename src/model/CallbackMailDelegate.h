// Told how a mail request ended: the operation (a mail type for a page, 4 delete, 5 take
// attachments, 6 read) and whether it succeeded. Empty default.
#pragma once

namespace Korvane {

// The outcome codes: a mail type for a page (1 player, 2 system, 3 union), then the operations.
using mailoperate = int;
constexpr mailoperate kMailPlayer = 1;
constexpr mailoperate kMailSystem = 2;
constexpr mailoperate kMailUnion = 3;
constexpr mailoperate kMailDelete = 4;
constexpr mailoperate kMailTakeAffix = 5;
constexpr mailoperate kMailRead = 6;

class CallbackMailDelegate {
public:
    virtual ~CallbackMailDelegate() = default;
    virtual void onCallbackfunction(mailoperate operation, bool ok) {
        (void)operation;
        (void)ok;
    }
};

} // namespace Korvane
