// The skills cast at the start of a battle report round by one caster.
#pragma once

#include "model/KvActionSkill.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Korvane {

struct KvRoundSkill {
    // Member "a".
    int32_t a = 0;
    // Member "d".
    std::vector<KvActionSkill> skills;

    // From the JSON object text of one converted round-skill record.
    void read(const char* text);
    // Straight from the compact record ("a|3:d|2*3&101&x^1^2^3^4*y^5^6^7^8,array&102&..."), for the
    // plain records: the caster's number, then two or more casts, each a position (two numbers, or
    // the word for none or the [] a JSON read makes of it), a skill id and two or more effects of a name and
    // four numbers. False, with nothing read, for any other record; the caller converts it and reads it with
    // read(), which gives the same fields for a plain record.
    bool readCompact(std::string_view record);
};

} // namespace Korvane
