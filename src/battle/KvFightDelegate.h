// Told by the battle replay layer that its result panel was closed. Empty default.
#pragma once

namespace Korvane {

class KvFightDelegate {
public:
    virtual ~KvFightDelegate() = default;
    virtual void onFightClose() {}
};

} // namespace Korvane
