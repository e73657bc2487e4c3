// Told when the role creation panel closes: created is true after a role was made.
#pragma once

namespace Korvane {

class KvActivationPanelDelegate {
public:
    virtual ~KvActivationPanelDelegate() = default;
    virtual void onActiveSuc(bool created) { (void)created; }
};

} // namespace Korvane
