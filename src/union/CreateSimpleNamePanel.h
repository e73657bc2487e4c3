// The one-character union mark editor: the name dialog with its own title, caption and limit.
#pragma once

#include "union/CreateUnionNamePanel.h"

namespace Korvane {

class CreateSimpleNamePanel : public CreateUnionNamePanel {
public:
    using CreateUnionNamePanel::init;
    bool init() override;
    void onKeyReturn(KvTextField* field) override;
};

} // namespace Korvane
