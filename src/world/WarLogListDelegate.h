// What the war log's owner hears when a row's replay button is pressed.
#pragma once

namespace Korvane {

class WarLogItem;

class WarLogListDelegate {
public:
    virtual ~WarLogListDelegate() = default;
    virtual void onWarLogListSel(WarLogItem* item) = 0;
};

} // namespace Korvane
