// libFuzzer target for the XML files read from the writable folder: the loading screen's tips and the
// campaign map's stage positions. The first byte picks the file; the rest is its content.
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"
#include "frame/KvLoading.h"
#include "model/StageModelList.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = false;
    if (!ready) {
        ready = true;
        eng::TestKit::reset();
    }
    if (size == 0) return 0;
    // Both readers copy the packaged file into the writable folder first, so the input is packaged.
    eng::FileUtils* files = eng::FileUtils::instance();
    const std::string assets = files->getWritablePath() + "packaged/";
    files->setAssetsRoot(assets);
    const bool tips = data[0] & 1;
    const std::string path = assets + (tips ? "tipsconfig.xml" : "campaign_pos.xml");
    if (!files->writeFile(path, data + 1, size - 1)) return 0;
    if (tips) {
        KvLoading::reset();
        KvLoading::loadTipXml();
    } else {
        StageModelList* stages = StageModelList::instance();
        stages->reset();
        stages->getStage(1);
    }
    eng::AutoreleasePool::instance().drain();
    return 0;
}
