// What a screen that asks the friends model hears back: the kind of the finished operation and, for
// adding and removing, whether the server agreed. Main thread only.
#pragma once

#include "model/relation.h"

namespace Korvane {

class CallbackFriendDelegate {
public:
    virtual ~CallbackFriendDelegate() = default;
    virtual void onRelation(relation kind, bool success) = 0;
};

} // namespace Korvane
