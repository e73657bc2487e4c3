// The reply envelope's text readers.
#include "frame/net/KvReplyEnvelope.h"

#include <zlib.h>

#include <cstring>

namespace Korvane {

namespace {

constexpr unsigned kInflateChunk = 64 * 1024;

// Index just past the closing quote of the JSON text that opens at `open`; npos when unterminated.
std::size_t skipQuoted(const std::string& text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string::npos;
}

std::size_t skipSpaces(const std::string& text, std::size_t pos) {
    while (pos < text.size() &&
           (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
        ++pos;
    return pos;
}

// Position of the value of the member `"name":`, or npos.
std::size_t memberValue(const std::string& text, const char* name) {
    std::string quoted = std::string("\"") + name + "\"";
    std::size_t pos = text.find(quoted);
    if (pos == std::string::npos) return std::string::npos;
    pos = skipSpaces(text, pos + quoted.size());
    if (pos >= text.size() || text[pos] != ':') return std::string::npos;
    pos = skipSpaces(text, pos + 1);
    return pos < text.size() ? pos : std::string::npos;
}

} // namespace

bool KvReplyEnvelope::looksGzipped(const char* data, unsigned length) {
    return data && length >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

bool KvReplyEnvelope::inflateGzip(const char* data, unsigned length, std::string& out) {
    if (!looksGzipped(data, length)) return false;
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = length;
    std::string text;
    int rc = Z_OK;
    while (rc == Z_OK) {
        std::size_t used = text.size();
        text.resize(used + kInflateChunk);
        stream.next_out = reinterpret_cast<Bytef*>(&text[used]);
        stream.avail_out = kInflateChunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        text.resize(used + (kInflateChunk - stream.avail_out));
        if (rc == Z_BUF_ERROR && stream.avail_in == 0) break; // input ended before the stream did
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) return false;
    out = std::move(text);
    return true;
}

bool KvReplyEnvelope::hasReportKey(const std::string& reply) {
    return reply.find("reportMsg") != std::string::npos;
}

std::string KvReplyEnvelope::reportKey(const std::string& reply) {
    std::size_t pos = memberValue(reply, "reportMsg");
    if (pos == std::string::npos || reply[pos] != '"') return "";
    std::size_t end = skipQuoted(reply, pos);
    if (end == std::string::npos) return reply.substr(pos + 1);
    return reply.substr(pos + 1, end - pos - 2);
}

std::string KvReplyEnvelope::argsText(const std::string& reply) {
    std::size_t pos = memberValue(reply, "args");
    if (pos == std::string::npos || reply[pos] != '[') return "";
    int depth = 0;
    for (std::size_t i = pos; i < reply.size(); ++i) {
        char c = reply[i];
        if (c == '"') {
            i = skipQuoted(reply, i);
            if (i == std::string::npos) return "";
            --i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) return reply.substr(pos, i - pos + 1);
        }
    }
    return "";
}

std::string KvReplyEnvelope::fillPlaceholders(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        std::size_t digits = 0;
        while (i + 1 + digits < text.size() && text[i + 1 + digits] >= '0' && text[i + 1 + digits] <= '9')
            ++digits;
        // The longest number that names an argument wins, so "%1" next to a digit still works.
        bool replaced = false;
        for (std::size_t n = digits; n > 0 && !replaced; --n) {
            std::size_t index = std::stoul(text.substr(i + 1, n > 9 ? 9 : n));
            if (n <= 9 && index < args.size()) {
                out += args[index];
                i += n;
                replaced = true;
            }
        }
        if (!replaced) out += '%';
    }
    return out;
}

int KvReplyEnvelope::blocksIn(const std::string& reply) {
    std::string text = reply;
    for (std::size_t pos = text.find("\\u"); pos != std::string::npos; pos = text.find("\\u", pos + 1))
        text.replace(pos, 2, "X");
    auto has = [&](const char* name) { return text.find(name) != std::string::npos; };
    int mask = 0;
    if (has("Errand|upCurErrandInfo")) mask |= ErrandBlock;
    if (has("depot|getdepotinfo") || has("Depot|getDepotInfo") || has("depot|getdepotresinfo") ||
        has("depot|getdepotupresinfo") || has("Depot|getDepotUpResInfo"))
        mask |= DepotBlock;
    if (has("Equipment|upItemsInfo") || has("Package|upPackageItem")) mask |= ItemBlock;
    return mask;
}

} // namespace Korvane
