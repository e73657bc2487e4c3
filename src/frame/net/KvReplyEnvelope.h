// Reading the game server's reply envelope: gzip inflation, the report key and its arguments, the
// report text with its placeholders filled, and the shared update blocks a reply carries. Pure text
// work on the main thread; every read is bounded by the reply's own length.
#pragma once

#include <string>
#include <vector>

namespace Korvane {

class KvReplyEnvelope {
public:
    // Inflates a whole gzip body into out; false (out untouched) when the body is not complete gzip.
    static bool inflateGzip(const char* data, unsigned length, std::string& out);
    static bool looksGzipped(const char* data, unsigned length);

    static bool hasReportKey(const std::string& reply);
    // The quoted value of "reportMsg", escapes kept as sent; empty when absent or not a text.
    static std::string reportKey(const std::string& reply);
    // The raw text of the "args" array, brackets included; empty when absent or unterminated.
    static std::string argsText(const std::string& reply);
    // Each "%<i>" becomes argument i, in one pass, so an argument's own text is never expanded.
    static std::string fillPlaceholders(const std::string& text, const std::vector<std::string>& args);

    enum Block { ErrandBlock = 1, DepotBlock = 2, ItemBlock = 4 };
    // The update blocks named anywhere in the reply, as a mask of Block bits.
    static int blocksIn(const std::string& reply);
};

} // namespace Korvane
