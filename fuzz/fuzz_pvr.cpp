// Feeds arbitrary bytes to the picture header readers, the pvr.ccz container first.
#include "engine/ImageHeader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::ImageHeader::readPvrCcz(data, size);
    eng::ImageHeader::read(data, size);
    return 0;
}
