// What the union list's rows tell their window: apply (true) or withdraw (false).
#pragma once

namespace Korvane {

class ApplyUnionItem;

class ApplyUnionDelegate {
public:
    virtual ~ApplyUnionDelegate() = default;
    virtual void onApplyUnionSel(ApplyUnionItem* item, bool apply) = 0;
};

} // namespace Korvane
