// libFuzzer target for the battle report decoder: the compact text conversion at every depth and
// the army and round readers over whatever bytes arrive.
#include "engine/AutoreleasePool.h"
#include "model/KvArmyInfo.h"
#include "model/KvRoundInfo.h"
#include "model/ReportTextToJson.h"

#include <cstddef>
#include <cstdint>
#include <string>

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
    eng::AutoreleasePool::instance().drain();
    return 0;
}
