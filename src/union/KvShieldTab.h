// The friends window's black list (command 247) with the deletes of black-list entries (244). Owned by the
// window's list box; main thread only.
#pragma once

#include "union/KvFriendListView.h"

namespace Korvane {

class KvShieldTab : public KvFriendListView {
public:
    // Autoreleased; null when init fails.
    static KvShieldTab* create();
    // Over the friends model's black list as it stands.
    bool init() override;
};

} // namespace Korvane
