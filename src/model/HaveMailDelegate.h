// Told that the unread mail counts have been set. Empty default.
#pragma once

namespace Korvane {

class HaveMailDelegate {
public:
    virtual ~HaveMailDelegate() = default;
    virtual void HaveMailBack() {}
};

} // namespace Korvane
