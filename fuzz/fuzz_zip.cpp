// Feeds arbitrary bytes to the zip unpacker as a package and checks that nothing is written outside
// its folder: the folder and its staging sibling live in a private parent that is emptied each run.
#include "FuzzScratch.h"
#include "engine/ZipUnpacker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string parent = KvFuzz::scratchFolder("kv-fuzz-zip");
    if (parent.empty()) return 0;
    std::string folder = parent + "/res";
    eng::ZipUnpacker::unpackMemory(data, size, folder);
    for (const auto& e : fs::directory_iterator(parent))
        if (e.path().filename() != "res") std::abort(); // something escaped or a staging folder stayed
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
