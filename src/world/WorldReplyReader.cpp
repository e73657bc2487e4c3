// Reading the world's reply lists and texts.
#include "world/WorldReplyReader.h"

#include "frame/KvRCHelper.h"

#include "engine/Log.h"

namespace Korvane {

std::string WorldReplyReader::serverText(const eng::Dictionary* dict, const char* key) {
    std::string text;
    return replyText(dict, key, text) ? KvRCHelper::serverText(text) : std::string();
}

void WorldReplyReader::skipped(const char* tag, const char* key, std::size_t index) {
    eng::logWarning(tag, "\"%s\" entry %zu is not an object: skipped", key, index);
}

} // namespace Korvane
