// Told by the building catalogue which kind the player chose to build. The map layer implements it.
#pragma once

namespace Korvane {

struct KvBuildRes;

class KvCatePanelDelegate {
public:
    virtual ~KvCatePanelDelegate() = default;
    virtual void onCatePanelCreat(KvBuildRes* kind) { (void)kind; }
};

} // namespace Korvane
