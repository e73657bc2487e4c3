// One candidate of the batch re-roll dialog: "name+value (min-max)". Main thread only.
#pragma once

#include "item/BaptizeAttributeItem.h"

namespace Korvane {

class BatchBaptizeAttributeItem : public BaptizeAttributeItem {
public:
    static BatchBaptizeAttributeItem* create();
    void setRes(const AddAttrInfo& row) override;
};

} // namespace Korvane
