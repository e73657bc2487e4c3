// File and platform helpers: reading a whole text file, testing for a file, inflating gzip replies,
// and the text conversions and app names that come from the Java side. Main thread only.
#pragma once

#include <string>

namespace Korvane {

// Inflates a gzip stream into out; *outLength is the room on the way in and the bytes produced on
// the way out. 0 on success (end of stream, input used up or output full), -1 on any inflate error.
int gzdecompress(unsigned char* in, unsigned long long inLength, unsigned char* out,
                 unsigned long long* outLength);

class KvRCHelper {
public:
    // The largest inflated reply kept; a longer one is cut.
    static constexpr unsigned kInflateLimit = 65535;

    // The whole file, held by an autoreleased string until the end of the frame; null when unreadable.
    static const char* readText(const char* path);
    static bool fileIsExist(const char* path);
    // The same after resolving name through the file search.
    static bool fileIsExistInResource(const char* name);
    // Whether a name given by a table, a reply or a package may be looked up: it is relative and
    // cannot climb out of the folders searched (no ".." part, no backslash). Logs the refused ones.
    static bool isSafeResourceName(const char* name);

    // NUL-terminated text in the helper's own buffer, valid until the next call; null when the data
    // is not gzip.
    static const char* uncompressZippedData(const char* data, unsigned length);

    // Backslash-u escapes of server texts turned into text, by the Java side.
    static std::string utf8ToChinaString(const char* text);
    // A server text with its escapes decoded; as sent when it has none or when the Java side is
    // missing or gives nothing, so that it never vanishes.
    static std::string serverText(const std::string& text);
    // The matches of pattern masked, by the Java side's regular expressions.
    static std::string regularExpression(const char* text, const char* pattern);
    static std::string getBundleId();
    static std::string getVersionCString();
};

// The device record no feature reads.
struct KvDeviceInfo {
    static const char* const platformName;
    static std::string getHardwarePlatForm() { return std::string(); }
};

} // namespace Korvane
