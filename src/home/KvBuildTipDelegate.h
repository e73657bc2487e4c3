// Told by the home city's action bar that the player chose another direction for the next building
// of a row. The map layer implements it.
#pragma once

namespace Korvane {

class KvBuildTipDelegate {
public:
    virtual ~KvBuildTipDelegate() = default;
    virtual void onCateDirectChange() {}
};

} // namespace Korvane
