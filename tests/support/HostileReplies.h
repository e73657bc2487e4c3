// Mutations of one well-formed reply, for feeding a screen's reply handlers what a broken or hostile
// server may send: members missing, values of the wrong type, negative and huge numbers, empty and
// 10,000-element arrays and lists, format directives in texts. The game's replies carry JSON inside
// JSON texts ("build|upbuildlv": "{...}") and lists inside texts ("1,2,3"); both are mutated inside.
// Deterministic: the same reply gives the same variants in the same order. Test-side only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace KvTestKit {

struct HostileReply {
    // Where and what was changed, for the failure message ("game|info.list[0].id: -1").
    std::string what;
    std::string body;
};

// The variants of `reply` (a JSON text), at most `most` of them, spread evenly over all that the
// reply allows, whole-body breakages (empty, cut, not an object) first. A reply that is not JSON gives
// only the whole-body breakages.
std::vector<HostileReply> hostileReplies(const std::string& reply, std::size_t most = 400);

} // namespace KvTestKit
