// What a listener of the officer quests implements; told with 6000 after they changed.
#pragma once

namespace Korvane {

class OfficerTaskListDelegate {
public:
    virtual ~OfficerTaskListDelegate() = default;
    virtual void onOfficerTaskSel(unsigned code) { (void)code; }
};

} // namespace Korvane
