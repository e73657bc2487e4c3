// The prompt for the name of the member who is to take the union over.
#pragma once

#include "union/CreateUnionNamePanel.h"

namespace Korvane {

class UnsetOwnerPanel : public CreateUnionNamePanel {
public:
    using CreateUnionNamePanel::init;
    bool init() override;
};

} // namespace Korvane
