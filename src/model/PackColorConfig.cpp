// Quality names of the bag.
#include "model/PackColorConfig.h"

#include "frame/KvTextManage.h"

namespace Korvane {

// Supplies the shared quality names from the text table and holds the definitions of the two
// class-level colour tables.
constexpr int PackColorConfig::QUALITY_COLOR[];
constexpr int PackColorConfig::general[];

PackColorConfig* PackColorConfig::instance() {
    static PackColorConfig* s_instance = new PackColorConfig();
    return s_instance;
}

PackColorConfig::PackColorConfig() {
    KvTextManage* texts = KvTextManage::instance();
    // Empty names fill places 0 and 1, so that a quality is its own index.
    qualityNames = {"",
                    "",
                    texts->get("pack_CN.json", "pack_42"),
                    texts->get("pack_CN.json", "pack_43"),
                    texts->get("pack_CN.json", "pack_44"),
                    texts->get("pack_CN.json", "pack_45")};
}

std::string PackColorConfig::getQualityName(int quality) const {
    // Quality 6 has a colour in QUALITY_COLOR but no name, so it ends here.
    if (quality < 0 || quality >= static_cast<int>(qualityNames.size())) return std::string();
    return qualityNames[quality];
}

} // namespace Korvane
