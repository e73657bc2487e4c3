// Told how a mail request ended: the operation (a mail type for a page, 4 delete, 5 take
// attachments, 6 read) and whether it succeeded. Empty default.
#pragma once

namespace Korvane {

class CallbackMailDelegate {
public:
    virtual ~CallbackMailDelegate() = default;
    virtual void onCallbackfunction(int operation, bool ok) {
        (void)operation;
        (void)ok;
    }
};

} // namespace Korvane
