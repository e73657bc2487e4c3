// The count picker of the bag's use dialog: the sell picker with its own title.
#pragma once

#include "item/PackSellNode.h"

namespace Korvane {

class PackUseNode : public PackSellNode {
public:
    static PackUseNode* create();
    void renderTitle() override;

private:
    PackUseNode() = default;
};

} // namespace Korvane
