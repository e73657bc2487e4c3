// One row of the friends window's lists: the player's officer badge and name and the action buttons
// of the row's mode (0 friends and black list, 1 fans). The row shows a record it does not own; the
// list that made it listens to its buttons. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class FriendInfo;
class KvButton;
class KvSprite;

class KvFriendItem : public eng::Node {
public:
    static constexpr float kHeight = 50;

    // Autoreleased; null when init fails.
    static KvFriendItem* create(int mode);
    using eng::Node::init;
    bool init(int mode);
    void loadData(FriendInfo* info);

    FriendInfo* getInfo() const { return m_info; }
    KvSprite* getBadge() const { return m_badge; }
    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }

    // Children; null where the mode has none.
    KvButton* visitButton = nullptr;
    KvButton* cardButton = nullptr;
    KvButton* mailButton = nullptr;
    KvButton* deleteButton = nullptr;
    KvButton* fightButton = nullptr;
    KvButton* beautyButton = nullptr;

private:
    KvSprite* m_badge = nullptr;          // child
    eng::LabelTTF* m_nameLabel = nullptr; // child
    FriendInfo* m_info = nullptr;         // not owned: the list's record
};

} // namespace Korvane
