// The friends window: the player's friends, fans and black list. The main menu opens it once the
// friend list has arrived, hands it the hub as the friend delegate (duel and visit) and itself as
// the close listener, and records it with the tutorial controller; the window leaves that record
// when it goes. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvFriendDelegate;

class KvFriendPanel : public KvPanelV2 {
public:
    KvFriendPanel() = default;
    ~KvFriendPanel() override;

    using KvPanelV2::init;
    // The standard window of (window width - 12) x 288 with an empty title; false when the base fails.
    bool init() override;
    void onClose() override;

    // Not owned; the hub, which outlives every window.
    void setFriendDelegate(KvFriendDelegate* delegate) { m_friendDelegate = delegate; }
    KvFriendDelegate* getFriendDelegate() const { return m_friendDelegate; }

private:
    KvFriendDelegate* m_friendDelegate = nullptr;
};

} // namespace Korvane
