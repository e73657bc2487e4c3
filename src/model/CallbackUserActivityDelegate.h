// What the screen that shows the daily activity implements: told whether the daily errands
// arrived (command 221) or whether spending activity points succeeded (304). Main thread only.
#pragma once

namespace Korvane {

class CallbackUserActivityDelegate {
public:
    virtual ~CallbackUserActivityDelegate() = default;
    virtual void callbackUserActivity(bool ok) = 0;
};

} // namespace Korvane
