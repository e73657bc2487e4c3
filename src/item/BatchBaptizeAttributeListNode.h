// The batch re-roll dialog's candidate list: the attribute list with candidate rows 20 px apart,
// telling its own delegate. Main thread only.
#pragma once

#include "item/BaptizeAttributeListNode.h"

namespace Korvane {

class BatchBaptizeAttributeListDelegate;

class BatchBaptizeAttributeListNode : public BaptizeAttributeListNode {
public:
    static BatchBaptizeAttributeListNode* create();

    BatchBaptizeAttributeListDelegate* m_batchDelegate = nullptr; // not owned

protected:
    BaptizeAttributeItem* makeItem() const override;
    float pitch() const override { return 20; }
    void tell(BaptizeAttributeItem* item) override;
};

} // namespace Korvane
