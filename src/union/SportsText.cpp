// The arena's texts.
#include "union/SportsText.h"

#include "frame/KvTextManage.h"

namespace Korvane {

// Fetches arena texts by key and fills a value into a pattern by search and replace.
const char* SportsText::get(const char* key) {
    return KvTextManage::instance()->get("sports_CN.json", key);
}

std::string SportsText::filled(const char* pattern, const std::string& value) {
    std::string out = pattern ? pattern : "";
    // "%s" wins over "%d" and just one mark is replaced: "Cost %d" with "20" becomes "Cost 20".
    std::size_t at = out.find("%s");
    if (at == std::string::npos) at = out.find("%d");
    if (at == std::string::npos) return out + value;
    return out.replace(at, 2, value);
}

} // namespace Korvane
