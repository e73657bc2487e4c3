// What the member list tells its window: a row was pressed, with the row button's position.
#pragma once

#include "engine/Geometry.h"

namespace Korvane {

class UnionMemberItem;

class UnionMemberListDelegate {
public:
    virtual ~UnionMemberListDelegate() = default;
    virtual void onUnionMemberListSel(UnionMemberItem* item, const eng::Point& at) = 0;
};

} // namespace Korvane
