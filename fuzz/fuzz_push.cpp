// Splits fuzzer text as a system push and runs every accessor, then fills a notice text with the
// pieces, as the chat monitor does before anything reaches a model.
#include "frame/net/KvPushMessage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace Korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The push text arrives NUL-terminated from the chat decoder; a NUL inside ends it there too.
    std::string text(reinterpret_cast<const char*>(data), size);
    KvPushMessage push;
    if (!push.parse(text.c_str())) return 0;
    std::string ship;
    int a = 0, b = 0, c = 0;
    (void)push.tributeShip(ship);
    (void)push.topUp(a, b, c);
    (void)push.cityCaptured(a, b, c);
    (void)push.ownHp(a, b);
    std::string piece;
    std::vector<std::string> list;
    if (push.marquee(a, b, piece, list)) {
        // The data pieces as the format and as the arguments: no text may be read as printf.
        (void)KvPushMessage::fillText(piece, list);
        (void)KvPushMessage::fillText(text, list);
    }
    return 0;
}
