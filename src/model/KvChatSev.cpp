#include "model/KvChatSev.h"

#include "engine/Dictionary.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"

namespace Korvane {

namespace {
std::string textOf(const eng::Dictionary* info, const char* key) {
    const KvString* value = static_cast<const KvString*>(info->objectForKey(key));
    return value ? value->m_text : std::string();
}
} // namespace

void KvChatSev::read(const eng::Dictionary* info) {
    if (!info) return;
    key = textOf(info, "key");
    server = textOf(info, "server");
    port = KvJsonParser::getJsonIntValue(info, "port", 0);
}

} // namespace Korvane
