// Readers of the quest sheet `main_errand` for the quest models and the tutorial. Stateless; main
// thread only.
#pragma once

#include "model/MainErrandInfo.h"

namespace Korvane {

class GuideConfig {
public:
    // The row of that quest; e_id 0 and empty texts when there is none.
    static MainErrandInfo getMainErrandInfo(unsigned eId);
};

} // namespace Korvane
