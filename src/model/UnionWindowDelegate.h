// The two windows the union model opens after the own-union reply, filled from the union folder's
// seams: the union home for a member, the union list for a player without a union.
#pragma once

#include "model/Union.h"

#include <memory>
#include <vector>

namespace Korvane {

class UnionWindowDelegate {
public:
    virtual ~UnionWindowDelegate() = default;
    // Creates, shows in the running scene and records with the tutorial controller.
    virtual void openUnionHome() {}
    // The window takes the unions over.
    virtual void openUnionList(std::vector<std::unique_ptr<Union>> unions) { (void)unions; }
};

} // namespace Korvane
