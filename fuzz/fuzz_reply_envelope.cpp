// Feeds arbitrary reply bytes to the reply envelope's readers as the request channel does: gzip
// inflation, the report key, the argument array, the placeholders and the update-block search.
#include "frame/net/KvReplyEnvelope.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace Korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    std::string text;
    if (!KvReplyEnvelope::inflateGzip(body.data(), body.size(), text)) text = body;
    KvReplyEnvelope::isWholeObject(text);
    KvReplyEnvelope::blocksIn(text);
    if (!KvReplyEnvelope::hasReportKey(text)) return 0;
    std::string key = KvReplyEnvelope::reportKey(text);
    std::string args = KvReplyEnvelope::argsText(text);
    KvReplyEnvelope::fillPlaceholders(text, {key, args, "%0"});
    return 0;
}
