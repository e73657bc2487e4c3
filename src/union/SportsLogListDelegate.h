// Told by the arena panel's lists that the replay button of a log row was pressed. Main thread only.
#pragma once

namespace Korvane {

class SportsLogitem;

class SportsLogListDelegate {
public:
    virtual ~SportsLogListDelegate() = default;
    virtual void onSportsLogListSel(SportsLogitem* item) = 0;
};

} // namespace Korvane
