// Decoding of a match's fights.
#include "union/RspMatchResult.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"
#include "union/ContestReply.h"

#include "engine/Array.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// [id, name]; what the element lacks stays empty.
MInfo side(eng::Array* match, std::size_t index, const char* tag) {
    MInfo out;
    // A side is JSON text inside the outer array, so it is parsed a second time: the text
    // ["7","Ann"] gives id 7 and name Ann. An element that is absent or no string counts as a
    // missing side.
    auto* text =
        match && index < match->count() ? dynamic_cast<KvString*>(match->objectAtIndex(index)) : nullptr;
    eng::Array* parts = text ? KvJsonParser::readJsonArray(text) : nullptr;
    if (!parts) {
        eng::logWarning(tag, "match side %zu missing: left empty", index);
        return out;
    }
    // Each part is checked by itself, so a side with only an id keeps that id and an empty name.
    if (parts->count() > 0)
        if (auto* id = dynamic_cast<KvString*>(parts->objectAtIndex(0)))
            out.id = replyToInt(id->getCString());
    if (parts->count() > 1)
        if (auto* name = dynamic_cast<KvString*>(parts->objectAtIndex(1))) out.name = name->getCString();
    return out;
}

} // namespace

// Serves both contests: the virtual hooks supply the name keys, the log tag and whether fight
// numbers are checked.
void RspMatchResult::decode(const eng::Dictionary* member) {
    eng::Array* match = replyArray(member, "match");
    sideA = side(match, 0, tag());
    sideB = side(match, 1, tag());
    wars.clear();
    ContestReply::objects(member, "war_info", tag(), [this](const eng::Dictionary* entry) {
        WarInfo war;
        replyInt(entry, "uid", war.uid);
        replyText(entry, nameKey(), war.u_name);
        replyInt(entry, "a_uid", war.a_uid);
        replyText(entry, aNameKey(), war.a_u_name);
        replyInt(entry, "result", war.result);
        replyInt(entry, "num", war.num);
        if (checksNumbers() && (war.num < 1 || war.num > 3)) {
            eng::logWarning(tag(), "fight numbered %d: left out", war.num);
            // Leaves only this entry's callback; later fights are still read. A fight without
            // "num" reads as 0 and is dropped here too.
            return;
        }
        wars.push_back(war);
    });
}

} // namespace Korvane
