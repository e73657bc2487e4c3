// Told which tier of the top-up strip was chosen. Empty default.
#pragma once

namespace Korvane {

class KvTUBagItemListDelegate {
public:
    virtual ~KvTUBagItemListDelegate() = default;
    virtual void onPageChanged(int page) { (void)page; }
};

} // namespace Korvane
