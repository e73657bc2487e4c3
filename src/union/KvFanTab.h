// The friends window's fan list (command 251) with no delete. Owned by the window's list box; main
// thread only.
#pragma once

#include "union/KvFriendListView.h"

namespace Korvane {

class KvFanTab : public KvFriendListView {
public:
    // Autoreleased; null when init fails.
    static KvFanTab* create();
    // Over the friends model's fan list as it stands.
    bool init() override;
};

} // namespace Korvane
