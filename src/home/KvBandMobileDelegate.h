// Told when the bind-mobile form has kept a number. Empty default.
#pragma once

namespace Korvane {

class KvBandMobileDelegate {
public:
    virtual ~KvBandMobileDelegate() = default;
    virtual void onBandMobileSuc() {}
};

} // namespace Korvane
