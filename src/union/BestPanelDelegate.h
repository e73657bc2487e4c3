// Told by a contest panel that it was closed.
#pragma once

namespace Korvane {

class BestPanelDelegate {
public:
    virtual ~BestPanelDelegate() = default;
    virtual void onBestClose() = 0;
};

} // namespace Korvane
