// The country task window's reward list, laid out as the rations' list is, of TaskResItem entries.
#pragma once

#include "world/CountryRationsListNode.h"

namespace Korvane {

class TaskResItemListNode : public CountryRationsListNode {
public:
    static TaskResItemListNode* create();

private:
    TaskResItemListNode() = default;
    CountryRationsItem* makeItem() override;
};

} // namespace Korvane
