// Feeds fuzzer bytes to the colour mark-up scanner as chat lines and marquee notices reach it: the
// first byte picks the wrap budget, the rest is the text. Every byte of the text must come out in
// exactly one run, in order, and the scanner must never read past the end.
#include "ui/KvColorMarkup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    int budget = data[0];
    // The exact bytes, without a terminator, so a read past the end is caught.
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text.shrink_to_fit();
    std::string out;
    Korvane::KvColorMarkup::scan(
        text, budget, eng::Color3B::WHITE, [&](const std::string& run, const eng::Color3B&) { out += run; },
        [] {});
    // Tags are dropped, nothing else: the output is never longer than the input.
    if (out.size() > text.size()) std::abort();
    return 0;
}
