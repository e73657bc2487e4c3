// Reading the world's reply members beyond single values: the objects of a list member handed on one
// by one (any other entry is skipped with one log line under the caller's tag), the records decoded
// from them, and a member's server text made readable. Main thread only.
#pragma once

#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {

class WorldReplyReader {
public:
    template <typename Read>
    static void eachObject(const eng::Dictionary* dict, const char* key, const char* tag, Read read) {
        eng::Array* entries = replyArray(dict, key);
        for (std::size_t i = 0; entries && i < entries->count(); ++i) {
            eng::Ref* element = entries->objectAtIndex(i);
            eng::Dictionary* entry = replyIsObjectText(element) ? replyElementObject(element) : nullptr;
            if (!entry) {
                skipped(tag, key, i);
                continue;
            }
            read(entry);
        }
    }

    // Appends a record decoded from each object of the list member.
    template <typename Info>
    static void readObjects(const eng::Dictionary* dict, const char* key, const char* tag,
                            std::vector<Info>& out) {
        eachObject(dict, key, tag, [&out](const eng::Dictionary* entry) {
            Info info;
            info.decode(entry);
            out.push_back(info);
        });
    }

    // The member's text as the server's text decoding gives it; empty when absent.
    static std::string serverText(const eng::Dictionary* dict, const char* key);
    // The items of a text joined by '|' that are two fields split at ':', neither empty. Any other
    // item but the empty one is skipped, with one log line under the tag unless it is null.
    static std::vector<std::pair<std::string, std::string>> pairs(const std::string& text, const char* tag,
                                                                  const char* what);

private:
    static void skipped(const char* tag, const char* key, std::size_t index);
};

} // namespace Korvane
