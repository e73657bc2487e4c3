// Told that the dotted pager has moved to another page. Empty default.
#pragma once

namespace Korvane {

class KvScrollDot1Delegate {
public:
    virtual ~KvScrollDot1Delegate() = default;
    virtual void onPageChanged(int page) { (void)page; }
};

} // namespace Korvane
