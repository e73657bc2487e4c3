// What the owner of a vertical scroll view hears: every new vertical offset. Does nothing unless
// overridden.
#pragma once

namespace Korvane {

class KvScrollYDelegate {
public:
    virtual ~KvScrollYDelegate() = default;
    virtual void onScrollY(float offset) { (void)offset; }
};

} // namespace Korvane
