// Told which row of the event list was chosen. Empty default.
#pragma once

namespace Korvane {

class ActivityItem;

class ActivityListDelegate {
public:
    virtual ~ActivityListDelegate() = default;
    virtual void onActivityListSel(ActivityItem* item) { (void)item; }
};

} // namespace Korvane
