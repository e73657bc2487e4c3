// Reading a sheet whose numbers are kept twice, in two sets of one record (a general's attribute
// sheet, a troop's war attributes): one table of keys names the member of each set; an absent key
// leaves both as they were. Main thread only.
#pragma once

#include "model/ReplyValue.h"

#include <cstddef>

namespace Korvane {

template <typename First, typename Second> struct TwinKey {
    const char* key;
    int First::*one;
    int Second::*two;
};

template <typename First, typename Second, std::size_t N>
void readTwinKeys(const eng::Dictionary* object, const TwinKey<First, Second> (&keys)[N], First& first,
                  Second& second) {
    for (const TwinKey<First, Second>& k : keys) {
        int v = 0;
        if (!replyInt(object, k.key, v)) continue;
        first.*(k.one) = v;
        second.*(k.two) = v;
    }
}

} // namespace Korvane
