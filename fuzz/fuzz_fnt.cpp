// Feeds arbitrary text to the bitmap-font reader.
#include "engine/BMFontConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto font = eng::BMFontConfig::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (font) font->kerning(font->chars().begin()->first, 32);
    return 0;
}
