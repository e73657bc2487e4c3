// Reading the game server's reply envelope: gzip inflation, the report key and its arguments, the
// report text with its placeholders filled, and the shared update blocks a reply carries. Pure text
// work on the main thread; every read is bounded by the reply's own length.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Korvane {

class KvReplyEnvelope {
public:
    enum class Inflated { Done, NotGzip, Broken, TooLarge };
    // Inflates a whole gzip body into out in bounded steps, stopping as soon as the text would pass
    // ceiling bytes; out is untouched unless the result is Done.
    static Inflated inflateBounded(const char* data, std::size_t length, std::size_t ceiling, std::string& out);
    // The same under the channel's reply ceiling; false when the result is not Done.
    static bool inflateGzip(const char* data, std::size_t length, std::string& out);
    static bool looksGzipped(const char* data, std::size_t length);
    // True unless the text opens a JSON object whose top level never closes (a reply cut short).
    static bool isWholeObject(const std::string& reply);

    static bool hasReportKey(const std::string& reply);
    // The quoted value of "reportMsg", escapes kept as sent; empty when absent or not a text.
    static std::string reportKey(const std::string& reply);
    // The raw text of the "args" array, brackets included; empty when absent or unterminated.
    static std::string argsText(const std::string& reply);
    // Each "%<i>" becomes argument i, in one pass, so an argument's own text is never expanded.
    static std::string fillPlaceholders(const std::string& text, const std::vector<std::string>& args);

    enum Block { ErrandBlock = 1, DepotBlock = 2, ItemBlock = 4 };
    // The update blocks named anywhere in the reply, as a mask of Block bits; linear in the reply.
    static int blocksIn(const std::string& reply);
};

} // namespace Korvane
