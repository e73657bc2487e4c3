// libFuzzer target for the item blocks that any reply may carry: "Equipment|upItemsInfo",
// "Package|upPackageItem" and the depot members, merged into the bag, the equipment list and the
// depot resources as the request channel does after every successful reply. Each input is tried
// as a whole reply and as the value of every block member; the bag is emptied after each run.
// With KV_BINARY_DIR set, the sample configuration database gives the sheets real rows.
#include "FuzzScratch.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "frame/KvJsonParser.h"
#include "model/DepotResInfo.h"
#include "model/EquipList.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/ServerPackInfo.h"
#include "model/UpItemInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Korvane;

namespace {

const char* const kMembers[] = {"Equipment|upItemsInfo",  "Package|upPackageItem", "depot|getdepotinfo",
                                "Depot|getDepotInfo",     "depot|getdepotresinfo", "depot|getdepotupresinfo",
                                "Depot|getDepotUpResInfo"};

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::FileUtils* files = eng::FileUtils::instance();
    if (const char* binary = std::getenv("KV_BINARY_DIR")) {
        files->setAssetsRoot(std::string(binary) + "/assets");
        files->setSearchPaths({"iphone"});
    }
    const std::string& scratch = KvFuzz::scratchFolder("kv-fuzz-items");
    if (!scratch.empty()) files->setWritablePath(scratch);
}

void apply(eng::Dictionary* reply) {
    PackList* bag = PackList::instance();
    bag->setPackLen(40);
    bag->updateItem(reply);
    ResourceListModel::instance()->updateRes(reply);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    const std::string text(reinterpret_cast<const char*>(data), size);
    apply(KvJsonParser::readJsonObject(text.c_str()));
    for (const char* member : kMembers) {
        const std::string wrapped = std::string("{\"") + member + "\":" + text + "}";
        apply(KvJsonParser::readJsonObject(wrapped.c_str()));
    }

    eng::Dictionary* object = KvJsonParser::readJsonObject(text.c_str());
    UpItemInfo piece;
    piece.decode(object);
    ServerPackInfo entry;
    entry.decode(object);
    DepotResInfo depot;
    depot.decode(object);

    PackList::instance()->clearData();
    ResourceListModel::instance()->clearData();
    eng::AutoreleasePool::instance().drain();
    return 0;
}
