// What a listener of the depot resources implements; told after every depot update (code 136)
// and when a depot request failed.
#pragma once

namespace Korvane {

class ResourceListDelegate {
public:
    virtual ~ResourceListDelegate() = default;
    virtual void onResourceListSel(unsigned char code) { (void)code; }
    // A depot request of the model (command 46 to 49) failed or came back without its member; its
    // box has been shown already. Whoever waits for the depot stops waiting here.
    virtual void onResourceListFailed(int cmdId) { (void)cmdId; }
};

} // namespace Korvane
