// Reading the quest update block.
#include "model/ErrandBlock.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

// Finds the update member in a server reply, then turns its "info" text into ErrandData records
// and its "del" text into integer ids. The two lists are read independently, so a block with one
// of them still fills that one. Text that does not begin with '[' is logged but still handed to
// the parser.
ErrandBlock ErrandBlock::read(eng::Dictionary* reply) {
    ErrandBlock block;
    eng::Dictionary* member = replyObject(reply, "Errand|upCurErrandInfo");
    if (!member) return block;
    // Set before either list is read, so an update that carries no lists can be told from a reply
    // without the update.
    block.present = true;
    if (KvString* info = replyMember(member, "info")) {
        if (info->getCString()[0] != '[') eng::logWarning("ErrandBlock", "\"info\" is not a list");
        eng::Array* records =
            KvJsonParser::readJsonObjectArray(KvString::stringWithCString(info->getCString()));
        for (eng::Ref* record : *records) {
            auto* fields = dynamic_cast<eng::Dictionary*>(record);
            if (!fields) {
                eng::logWarning("ErrandBlock", "a quest record is not an object");
                continue;
            }
            ErrandData data;
            data.decode(fields);
            block.info.push_back(data);
        }
    }
    if (KvString* del = replyMember(member, "del")) {
        if (del->getCString()[0] != '[') eng::logWarning("ErrandBlock", "\"del\" is not a list");
        for (eng::Ref* id : *KvJsonParser::readJsonArray(del->getCString()))
            block.del.push_back(replyToInt(static_cast<KvString*>(id)->getCString()));
    }
    return block;
}

} // namespace Korvane
