// Feeds arbitrary bytes to the plist reader and the sprite-sheet frame reader behind it.
#include "engine/PlistValue.h"
#include "engine/SpriteSheet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto root = eng::PlistValue::parse(reinterpret_cast<const char*>(data), size);
    if (root) eng::SpriteSheet::read(*root);
    return 0;
}
