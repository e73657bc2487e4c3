// What the applications list tells its window: accept (true) or reject (false) a row.
#pragma once

namespace Korvane {

class ApplyUserItem;

class ApplyUserListDelegate {
public:
    virtual ~ApplyUserListDelegate() = default;
    virtual void onApplyUserListSel(ApplyUserItem* item, bool accept) = 0;
};

} // namespace Korvane
