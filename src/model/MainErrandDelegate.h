// What a listener of the main quest implements; told with 9000 after the current main quest changed.
#pragma once

namespace Korvane {

class MainErrandDelegate {
public:
    virtual ~MainErrandDelegate() = default;
    virtual void onMainErrandSel(unsigned code) { (void)code; }
};

} // namespace Korvane
