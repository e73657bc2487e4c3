// What the owner of a value-of-maximum bar hears: the bar has shown a new value (after its
// animation when animated). Does nothing unless overridden.
#pragma once

namespace Korvane {

class KvProgressBar;

class KvProgressBarDelegate {
public:
    virtual ~KvProgressBarDelegate() = default;
    virtual void onProgressBarChanged(KvProgressBar* bar) { (void)bar; }
};

} // namespace Korvane
