// libFuzzer target for the settings file: any bytes as the key-value store's file in the writable
// folder, read back through the settings and their saved chat history.
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"
#include "engine/UserDefault.h"
#include "model/SetFile.h"

#include <cstddef>
#include <cstdint>

using namespace Korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        ready = true;
        eng::TestKit::reset();
    }
    eng::UserDefault* store = eng::UserDefault::instance();
    if (!eng::FileUtils::instance()->writeFile(store->filePath(), data, size)) return 0;
    store->purge();
    SetFile* settings = SetFile::instance();
    settings->open();
    settings->gettellpoint(1, 2);
    for (int type = 0; type < 5; ++type) {
        settings->setChatType(type);
        for (int num = 0; num < 3; ++num) {
            settings->setChatNum(num);
            if (!settings->openChat()) break;
        }
    }
    eng::AutoreleasePool::instance().drain();
    return 0;
}
