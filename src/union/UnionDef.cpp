// Union officer rank names from the union text table.
#include "union/UnionDef.h"

#include "frame/KvTextManage.h"

namespace Korvane {

std::string UnionDef::getOfficerName(int rank) {
    const char* key = nullptr;
    switch (rank) {
    case 1:
        key = "union_16";
        break;
    case 9:
        key = "union_17";
        break;
    case 10:
        key = "union_18";
        break;
    default:
        return std::string();
    }
    const char* text = KvTextManage::instance()->get("union_CN.json", key);
    return text ? text : "";
}

} // namespace Korvane
