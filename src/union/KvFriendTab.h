// The friends window's friend list (command 249) with the deletes of friends (245). Owned by the window's
// list box; main thread only.
#pragma once

#include "union/KvFriendListView.h"

namespace Korvane {

class KvFriendTab : public KvFriendListView {
public:
    // Autoreleased; null when init fails.
    static KvFriendTab* create();
    // Over the friends model's friend list as it stands.
    bool init() override;
};

} // namespace Korvane
