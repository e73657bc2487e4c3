// What the officer rank window hears from its quest links.
#pragma once

namespace Korvane {

class OfficerTaskItem;

class OfficerTaskDelegate {
public:
    virtual ~OfficerTaskDelegate() = default;
    virtual void onOfficerTaskSel(OfficerTaskItem* item) = 0;
};

} // namespace Korvane
