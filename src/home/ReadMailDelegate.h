// What a mail view tells its window: an unread mail of this type was opened. Empty default.
#pragma once

#include "model/CallbackMailDelegate.h"

namespace Korvane {

class ReadMailDelegate {
public:
    virtual ~ReadMailDelegate() = default;
    virtual void onCallBackWithReadMail(mailoperate type) { (void)type; }
};

} // namespace Korvane
