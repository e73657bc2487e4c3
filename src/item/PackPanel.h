// The bag window. Its slots come with the bag feature; for now it opens and closes. Main
// thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class PackPanel : public KvPanelV2 {
public:
    bool init() override;
};

} // namespace Korvane
