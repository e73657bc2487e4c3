// The reply envelope's text readers.
#include "frame/net/KvReplyEnvelope.h"

#include "frame/net/KvHttpConnection.h"

#include <zlib.h>

#include <cstring>

namespace Korvane {

namespace {

// The output grows by at most this much per inflate call, so memory follows the real size of the
// text and not the ceiling.
constexpr unsigned kInflateChunk = 64 * 1024;

// Index just past the closing quote of the JSON text that opens at `open`; npos when unterminated.
std::size_t skipQuoted(const std::string& text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        // The character after a backslash is skipped unread, so an escaped quote does not end the
        // text.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string::npos;
}

// Returns text.size() when only spaces are left, so callers must check the result before indexing.
std::size_t skipSpaces(const std::string& text, std::size_t pos) {
    while (pos < text.size() &&
           (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
        ++pos;
    return pos;
}

// Position of the value of the member `"name":`, or npos.
std::size_t memberValue(const std::string& text, const char* name) {
    // A plain text search for the quoted name, at whatever depth it first occurs. The colon test
    // below tells a member name from a string value with the same text.
    std::string quoted = std::string("\"") + name + "\"";
    std::size_t pos = text.find(quoted);
    if (pos == std::string::npos) return std::string::npos;
    pos = skipSpaces(text, pos + quoted.size());
    if (pos >= text.size() || text[pos] != ':') return std::string::npos;
    pos = skipSpaces(text, pos + 1);
    return pos < text.size() ? pos : std::string::npos;
}

} // namespace

bool KvReplyEnvelope::looksGzipped(const char* data, std::size_t length) {
    return data && length >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

// Inflates into a local text and moves it to out only on Done, so out is untouched by every other
// result.
KvReplyEnvelope::Inflated KvReplyEnvelope::inflateBounded(const char* data, std::size_t length, std::size_t ceiling,
                                                          std::string& out) {
    if (!looksGzipped(data, length)) return Inflated::NotGzip;
    z_stream stream{};
    // 15 selects the largest window, and adding 16 makes zlib accept only a gzip wrapper.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return Inflated::Broken;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    std::size_t inputLeft = length;
    std::string text;
    int rc = Z_OK;
    bool tooLarge = false;
    while (rc == Z_OK) {
        // zlib counts in 32 bits; a body longer than that is fed in pieces.
        if (stream.avail_in == 0 && inputLeft > 0) {
            uInt piece = inputLeft > 0x40000000u ? 0x40000000u : static_cast<uInt>(inputLeft);
            stream.avail_in = piece;
            inputLeft -= piece;
        }
        std::size_t used = text.size();
        // A text of exactly ceiling bytes is still accepted: the probe call then reads the gzip
        // trailer, reports the end of the stream and leaves the probe byte unused. If the byte
        // gets filled, the text is longer than allowed.
        if (used >= ceiling) {
            // One more byte would pass the ceiling: only the end of the stream may follow.
            char probe = 0;
            stream.next_out = reinterpret_cast<Bytef*>(&probe);
            stream.avail_out = 1;
            rc = inflate(&stream, Z_NO_FLUSH);
            if (stream.avail_out == 0) tooLarge = true;
            break;
        }
        std::size_t step = ceiling - used < kInflateChunk ? ceiling - used : kInflateChunk;
        text.resize(used + step);
        stream.next_out = reinterpret_cast<Bytef*>(&text[used]);
        stream.avail_out = static_cast<uInt>(step);
        rc = inflate(&stream, Z_NO_FLUSH);
        // Cuts off what inflate did not fill: with a step of 65536 and 5536 bytes still available,
        // 60000 are kept.
        text.resize(used + (step - stream.avail_out));
        if (rc == Z_BUF_ERROR && stream.avail_in == 0 && inputLeft == 0) break; // input ended first
        // This code only means that no progress was possible in this call. It is not fatal, and
        // the next round supplies more input or room.
        if (rc == Z_BUF_ERROR) rc = Z_OK;
    }
    inflateEnd(&stream);
    if (tooLarge) return Inflated::TooLarge;
    if (rc != Z_STREAM_END) return Inflated::Broken;
    out = std::move(text);
    return Inflated::Done;
}

// Folds not gzip, broken and too large into one false; callers that must tell them apart use
// inflateBounded().
bool KvReplyEnvelope::inflateGzip(const char* data, std::size_t length, std::string& out) {
    return inflateBounded(data, length, KvHttpConnection::kMaxReplyBytes, out) == Inflated::Done;
}

// Detects a reply that was cut off; it does not check the syntax. Braces and brackets share one
// depth counter, those inside quoted text are ignored, and whatever follows the closing brace is
// not looked at.
bool KvReplyEnvelope::isWholeObject(const std::string& reply) {
    std::size_t pos = skipSpaces(reply, 0);
    if (pos >= reply.size() || reply[pos] != '{') return true; // not an object at all: judged elsewhere
    int depth = 0;
    char quote = 0;
    for (std::size_t i = pos; i < reply.size(); ++i) {
        char c = reply[i];
        if (quote) {
            if (c == '\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return true;
        }
    }
    return false;
}

// Looser than reportKey(): the bare word anywhere in the reply is enough, so this can be true
// while reportKey() returns an empty text.
bool KvReplyEnvelope::hasReportKey(const std::string& reply) {
    return reply.find("reportMsg") != std::string::npos;
}

std::string KvReplyEnvelope::reportKey(const std::string& reply) {
    std::size_t pos = memberValue(reply, "reportMsg");
    if (pos == std::string::npos || reply[pos] != '"') return "";
    std::size_t end = skipQuoted(reply, pos);
    // A reply cut off inside the value still yields the part that arrived.
    if (end == std::string::npos) return reply.substr(pos + 1);
    // end lies one past the closing quote, so both quotes are taken off: with pos 10 and end 14
    // the key is the 2 characters from 11. Escapes are left undecoded.
    return reply.substr(pos + 1, end - pos - 2);
}

// Returns the array as raw text with its outer brackets, or an empty text when the member is
// missing, not an array or unterminated.
std::string KvReplyEnvelope::argsText(const std::string& reply) {
    std::size_t pos = memberValue(reply, "args");
    if (pos == std::string::npos || reply[pos] != '[') return "";
    int depth = 0;
    for (std::size_t i = pos; i < reply.size(); ++i) {
        char c = reply[i];
        if (c == '"') {
            i = skipQuoted(reply, i);
            if (i == std::string::npos) return "";
            // Steps back onto the closing quote, because the loop's own increment moves past it.
            --i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) return reply.substr(pos, i - pos + 1);
        }
    }
    return "";
}

// Numbers count from zero, so "%0" is the first argument. Inserted arguments go straight to the
// output and are not scanned again, so a "%1" inside one stays as it is.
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
        // With three arguments, "%12" first tries 12, which names none, then 1, and gives the
        // second argument followed by "2".
        for (std::size_t n = digits; n > 0 && !replaced; --n) {
            // The cut to 9 digits keeps stoul within range on a long run of digits; such lengths
            // are then refused by the test below.
            std::size_t index = std::stoul(text.substr(i + 1, n > 9 ? 9 : n));
            if (n <= 9 && index < args.size()) {
                out += args[index];
                // Leaves i on the last digit used; the loop's increment goes on from there.
                i += n;
                replaced = true;
            }
        }
        // Only the percent sign is written here; digits after it are copied by the following
        // rounds.
        if (!replaced) out += '%';
    }
    return out;
}

// Returns a bit mask, so a reply that carries both a depot and an item block reports both; 0 means
// none was found.
int KvReplyEnvelope::blocksIn(const std::string& reply) {
    // One pass: each backslash-u becomes "X", so an escaped name never passes for a block name.
    std::string text;
    text.reserve(reply.size());
    for (std::size_t i = 0; i < reply.size(); ++i) {
        if (reply[i] == '\\' && i + 1 < reply.size() && reply[i + 1] == 'u') {
            text += 'X';
            ++i;
        } else {
            text += reply[i];
        }
    }
    auto has = [&](const char* name) { return text.find(name) != std::string::npos; };
    int mask = 0;
    if (has("Errand|upCurErrandInfo")) mask |= ErrandBlock;
    // The search is case-sensitive, so each spelling is listed separately.
    if (has("depot|getdepotinfo") || has("Depot|getDepotInfo") || has("depot|getdepotresinfo") ||
        has("depot|getdepotupresinfo") || has("Depot|getDepotUpResInfo"))
        mask |= DepotBlock;
    if (has("Equipment|upItemsInfo") || has("Package|upPackageItem")) mask |= ItemBlock;
    return mask;
}

} // namespace Korvane
