// Decoding of the country posts' replies.
#include "world/CountryPostReplies.h"

#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

void CountryPostInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "country", country);
    std::string text;
    if (replyText(dict, "name", text)) name = KvRCHelper::serverText(text);
    replyInt(dict, "post", post);
    replyInt(dict, "uid", uid);
}

std::optional<RspCountryPost::Posts> RspCountryPost::decode(const eng::Dictionary* dict) {
    if (!replyMember(dict, "info")) return std::nullopt;
    Posts posts;
    eng::Array* entries = replyArray(dict, "info");
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        eng::Ref* element = entries->objectAtIndex(i);
        eng::Dictionary* entry = replyIsObjectText(element) ? replyElementObject(element) : nullptr;
        if (!entry) {
            eng::logWarning("CountryPostPanel", "\"info\" entry %zu is not an object: skipped", i);
            continue;
        }
        CountryPostInfo info;
        info.decode(entry);
        posts[info.country].push_back(info);
    }
    return posts;
}

void RspPostUserInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "id", id);
    std::string text;
    if (replyText(dict, "name", text)) name = KvRCHelper::serverText(text);
    replyInt(dict, "country", country);
    if (replyText(dict, "union_name", text)) union_name = KvRCHelper::serverText(text);
    replyInt(dict, "officer", officer);
    replyInt(dict, "prestige", prestige);
    replyInt(dict, "medal", medal);
    replyInt(dict, "war_score", war_score);
}

} // namespace Korvane
