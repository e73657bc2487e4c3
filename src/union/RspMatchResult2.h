// One match's sides and fights in the union contest (member "best_union|matchresult"): the player
// contest's record with the fighters' names read from "u_name" and "a_u_name", every fight kept as
// sent.
#pragma once

#include "union/RspMatchResult.h"

namespace Korvane {

class RspMatchResult2 : public RspMatchResult {
protected:
    const char* nameKey() const override { return "u_name"; }
    const char* aNameKey() const override { return "a_u_name"; }
    bool checksNumbers() const override { return false; }
    const char* tag() const override { return "RspMatchResult2"; }
};

} // namespace Korvane
