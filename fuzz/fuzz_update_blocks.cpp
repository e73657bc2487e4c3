// Feeds arbitrary reply texts to the shared update blocks that any reply may carry, as every
// requester hands its parsed reply to them: the roster, the legion members and corps, the skills and
// the tactics. The models keep their state between inputs, so slots, roster and tactics meet every
// order of blocks; each input ends with the reset a logout makes.
#include "FuzzScratch.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "frame/KvJsonParser.h"
#include "model/CropModelList.h"
#include "model/GeneralListModel.h"
#include "model/SkillModelList.h"
#include "model/TacticalListModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Korvane;

namespace {

// The sample assets when KV_BINARY_DIR names a build, so the sheets have rows; none otherwise.
void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::FileUtils* files = eng::FileUtils::instance();
    if (const char* binary = std::getenv("KV_BINARY_DIR"))
        files->setAssetsRoot(std::string(binary) + "/assets");
    files->setSearchPaths({"iphone"});
    const std::string& scratch = KvFuzz::scratchFolder("kv-fuzz-blocks");
    if (!scratch.empty()) files->setWritablePath(scratch);
}

// Each shared block's reader, in the order a battle or formation reply applies them.
void applyBlocks(eng::Dictionary* reply, bool reset) {
    GeneralListModel::instance()->updateGenerals(reply);
    CropModelList::instance()->upMembers(reply);
    CropModelList::instance()->upCorpsList(reply);
    SkillModelList::instance()->upSkillInfo(reply);
    TacticalListModel::instance()->upItemsInfo(reply, false);
    TacticalListModel::instance()->sort();
    if (reset) {
        CropModelList::instance()->clearData();
        TacticalListModel::instance()->clearData();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Once as a whole reply and once more for a second reply of the same shape before the reset.
    eng::Dictionary* reply = KvJsonParser::readJsonObject(text.c_str());
    applyBlocks(reply, false);
    applyBlocks(KvJsonParser::readJsonObject(text.c_str()), true);
    eng::AutoreleasePool::instance().drain();
    return 0;
}
