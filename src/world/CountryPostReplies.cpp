// Decoding of the country posts' replies.
#include "world/CountryPostReplies.h"

#include "world/WorldReplyReader.h"

#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

// Turns the two replies into plain structs, writing a text only when its member is present. The
// list decoder fills one CountryPostInfo per entry and groups them by country.
void CountryPostInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "country", country);
    if (replyMember(dict, "name")) name = WorldReplyReader::serverText(dict, "name");
    replyInt(dict, "post", post);
    replyInt(dict, "uid", uid);
}

std::optional<RspCountryPost::Posts> RspCountryPost::decode(const eng::Dictionary* dict) {
    // No "info" gives nullopt, while an "info" without usable entries gives an empty map; the
    // panel logs a warning just for the former.
    if (!replyMember(dict, "info")) return std::nullopt;
    Posts posts;
    WorldReplyReader::eachObject(dict, "info", "CountryPostPanel", [&posts](const eng::Dictionary* entry) {
        CountryPostInfo info;
        info.decode(entry);
        // An entry without a country lands under key 0, which no tab stands for.
        posts[info.country].push_back(info);
    });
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
