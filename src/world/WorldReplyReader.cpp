// Reading the world's reply lists and texts.
#include "world/WorldReplyReader.h"

#include "frame/KvRCHelper.h"
#include "frame/KvString.h"

#include "engine/Log.h"

namespace Korvane {

// Makes server texts readable and splits joined texts into pairs for the reply decoders; an absent
// member gives an empty string without reaching the server text decoding.
std::string WorldReplyReader::serverText(const eng::Dictionary* dict, const char* key) {
    std::string text;
    return replyText(dict, key, text) ? KvRCHelper::serverText(text) : std::string();
}

// Splits at '|' first and at ':' second, so "1:4|x|2:7" gives (1, 4) and (2, 7), in text order and
// with duplicates kept.
std::vector<std::pair<std::string, std::string>> WorldReplyReader::pairs(const std::string& text,
                                                                         const char* tag, const char* what) {
    std::vector<std::pair<std::string, std::string>> out;
    std::vector<std::string> items;
    spliteStr(text.c_str(), items, '|');
    for (const std::string& item : items) {
        std::vector<std::string> parts;
        spliteStr(item.c_str(), parts, ':');
        // A half item ("", "x", "3:") would stand for something that is not there.
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
            // An empty item, such as a trailing '|' can leave, is dropped without a log line.
            if (!item.empty() && tag) eng::logWarning(tag, "%s item \"%s\" skipped", what, item.c_str());
            continue;
        }
        out.emplace_back(parts[0], parts[1]);
    }
    return out;
}

void WorldReplyReader::skipped(const char* tag, const char* key, std::size_t index) {
    eng::logWarning(tag, "\"%s\" entry %zu is not an object: skipped", key, index);
}

} // namespace Korvane
