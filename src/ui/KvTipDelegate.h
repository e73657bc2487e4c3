// Told when a tip hides. Empty default.
#pragma once

namespace Korvane {

class KvTip;

class KvTipDelegate {
public:
    virtual ~KvTipDelegate() = default;
    virtual void onTipHide(KvTip* tip) { (void)tip; }
};

} // namespace Korvane
