// libFuzzer target for the home city's map file reader: any bytes, read into a fresh city.
#include "engine/AutoreleasePool.h"
#include "model/KvHomeInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Korvane::KvHomeInfo* home = Korvane::KvHomeInfo::getHomeInfo();
    home->clearbuild();
    home->loadMapData(data, size);
    home->clearbuild();
    eng::AutoreleasePool::instance().drain();
    return 0;
}
