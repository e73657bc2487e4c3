// What the owner of a waiting box hears when the claim is over; back is null when it failed.
#pragma once

namespace Korvane {

class KvWaiting;
struct WaitBack;

class KvWaitingDelegate {
public:
    virtual ~KvWaitingDelegate() = default;
    virtual void onWaitingOver(KvWaiting* waiting, WaitBack* back) {
        (void)waiting;
        (void)back;
    }
};

} // namespace Korvane
