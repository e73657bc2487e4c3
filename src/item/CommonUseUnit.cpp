/*
 * Turns the info list of a levy reply into plain values, one per readable entry.
 */
#include "item/CommonUseUnit.h"

#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Log.h"

#include <cstddef>

namespace Korvane {

// Both fields are reset first, so a reused unit keeps no old amounts when dict is null.
void CommonUseUnit::decode(const eng::Dictionary* dict) {
    r_id = 0;
    max_num = 0;
    if (!dict) return;
    replyInt(dict, "r_id", r_id);
    replyInt(dict, "max_num", max_num);
}

std::vector<CommonUseUnit> CommonUseUnit::readList(const eng::Dictionary* block) {
    std::vector<CommonUseUnit> units;
    eng::Array* info = block ? replyArray(block, "info") : nullptr;
    if (!info) return units;
    for (eng::Ref* element : *info) {
        // The cap counts units kept, so skipped entries use up no place. Exactly 30 good entries
        // log nothing; the warning needs a further element after the thirtieth unit.
        if (units.size() == kMostUnits) {
            eng::logWarning("CommonUseUnit", "[Market] more than %zu levy entries; the rest are left out",
                            kMostUnits);
            break;
        }
        if (!replyIsObjectText(element)) {
            eng::logWarning("CommonUseUnit", "[Market] a levy entry is not an object; skipped");
            continue;
        }
        CommonUseUnit unit;
        unit.decode(replyElementObject(element));
        units.push_back(unit);
    }
    return units;
}

} // namespace Korvane
