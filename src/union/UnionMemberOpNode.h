// The member menu: friend request, rank and expel for one member. Its window listens to the
// buttons. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "union/UnionMember.h"

#include "engine/Node.h"

namespace Korvane {

class UnionMemberOpNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kWidth = 60;
    static constexpr float kHeight = 79;

    static UnionMemberOpNode* create();
    bool init() override;
    // Enables the buttons for this member: none for the player's own row, only the friend request
    // for anyone but the owner.
    void setRes(const UnionMember& member);

    const UnionMember& getRes() const { return m_member; }
    KvButton* getFriendButton() const { return m_friend; }
    KvButton* getRankButton() const { return m_rank; }
    KvButton* getFireButton() const { return m_fire; }

private:
    UnionMember m_member;
    KvButton* m_friend = nullptr; // child
    KvButton* m_rank = nullptr;   // child
    KvButton* m_fire = nullptr;   // child
};

} // namespace Korvane
