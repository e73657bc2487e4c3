// One row of the member list: name, rank title, city level, honour and how long ago the member
// last logged in, counted in local calendar days by the device clock. Main thread only.
#pragma once

#include "union/UnionMember.h"

#include "engine/Color.h"
#include "engine/Node.h"

#include <ctime>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class UnionMemberItem : public eng::Node {
public:
    static constexpr float kHeight = 28;

    static UnionMemberItem* create(float width);
    using eng::Node::init;
    virtual bool init(float width);
    void setRes(const UnionMember& member);
    // Shows the selection frame in this row, or lets it go.
    void setSel(eng::Node* frame);
    // Local calendar days from the login's date to now's date; 0 for a login in the future.
    static int delayTime(std::time_t login, std::time_t now);
    static bool isLeapYear(int year);
    // The text key and colour the table gives for that many days.
    static const char* loginKey(int days);
    static eng::Color3B loginColor(int days);

    const UnionMember& getRes() const { return m_member; }
    eng::LabelTTF* getLoginLabel() const { return m_loginLabel; }

private:
    UnionMember m_member;
    eng::Node* m_background = nullptr;     // child
    eng::LabelTTF* m_loginLabel = nullptr; // child
};

} // namespace Korvane
