// The soldier model: which soldier types the player owns, the three science levels and the souls.
// A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace Korvane {

class SoldierModelList : public KvHttpPost1Delegate {
public:
    static SoldierModelList* instance();

    bool isLoaded() const { return m_loaded; }
    // Back to not loaded with the science levels at 0.
    void clearData();

private:
    SoldierModelList() = default;

    int m_scienceLv[3] = {0, 0, 0};
    bool m_loaded = false;
};

} // namespace Korvane
