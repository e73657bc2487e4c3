// Told when a candidate of the batch re-roll dialog was chosen.
#pragma once

namespace Korvane {

class BatchBaptizeAttributeItem;

class BatchBaptizeAttributeListDelegate {
public:
    virtual ~BatchBaptizeAttributeListDelegate() = default;
    virtual void onBatchBaptizeAttributeListSel(BatchBaptizeAttributeItem* item) = 0;
};

} // namespace Korvane
