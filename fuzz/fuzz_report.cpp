// libFuzzer target for the battle report decoder: the compact text conversion at every depth and
// the army and round readers over whatever bytes arrive.
#include "engine/AutoreleasePool.h"
#include "model/KvArmyInfo.h"
#include "model/KvRoundInfo.h"
#include "model/ReportTextToJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool sameAction(const Korvane::KvRoundAction& a, const Korvane::KvRoundAction& b) {
    if (a.actor != b.actor || a.buffs.size() != b.buffs.size() || a.moves.size() != b.moves.size() ||
        a.attack.size() != b.attack.size() || a.skills.size() != b.skills.size())
        return false;
    for (std::size_t i = 0; i < a.buffs.size(); ++i)
        if (a.buffs[i].id != b.buffs[i].id || a.buffs[i].value != b.buffs[i].value) return false;
    for (std::size_t i = 0; i < a.moves.size(); ++i)
        if (a.moves[i].first != b.moves[i].first || a.moves[i].second != b.moves[i].second) return false;
    for (std::size_t i = 0; i < a.attack.size(); ++i) {
        const Korvane::KvActionAttack &x = a.attack[i], &y = b.attack[i];
        if (x.first != y.first || x.second != y.second || x.bytes[0] != y.bytes[0] ||
            x.bytes[1] != y.bytes[1])
            return false;
        for (int n = 0; n < 3; ++n)
            if (x.numbers[n] != y.numbers[n]) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (unsigned depth = 0; depth <= 8; ++depth)
        Korvane::reportTextToJsonString(text, depth);

    Korvane::KvArmyInfo army;
    army.read(text.c_str());
    Korvane::KvRoundInfo round;
    round.read(text.c_str());
    Korvane::KvRoundAction action;
    action.read(Korvane::reportTextToJsonString(text, 0).c_str());
    // A record read straight from the compact text must give what the converter gives.
    Korvane::KvRoundAction plain;
    if (plain.readCompact(text) && !sameAction(plain, action)) __builtin_trap();
    eng::AutoreleasePool::instance().drain();
    return 0;
}
