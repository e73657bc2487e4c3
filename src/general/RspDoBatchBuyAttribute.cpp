/*
 * Reads a batch reply whose entries are strings, each holding a JSON array of its own. Both
 * results are reset first, so a false return leaves the record empty; after a true one, infos and
 * skipped together account for every entry.
 */
#include "general/RspDoBatchBuyAttribute.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

bool RspDoBatchBuyAttribute::decode(const eng::Dictionary* member) {
    infos.clear();
    skipped = 0;
    eng::Array* entries = replyArray(member, "info");
    if (!entries) return false;
    for (eng::Ref* entry : *entries) {
        auto* text = dynamic_cast<KvString*>(entry);
        eng::Array* numbers = text ? KvJsonParser::readJsonArray(text->getCString()) : nullptr;
        int values[4] = {0, 0, 0, 0};
        int count = 0;
        if (numbers) {
            for (eng::Ref* n : *numbers) {
                auto* number = dynamic_cast<KvString*>(n);
                // A count of 5 marks a bad row. A fifth number finds count at 4 and sets 5, so the
                // row is dropped, not cut to four.
                if (!number || count == 4) {
                    count = 5;
                    break;
                }
                values[count++] = replyToInt(number->getCString());
            }
        }
        if (count != 4) {
            eng::logWarning("RspDoBatchBuyAttribute", "batch result is not four numbers, skipped");
            ++skipped;
            continue;
        }
        infos.push_back({values[0], values[1], values[2], values[3] == 1});
    }
    return true;
}

} // namespace Korvane
