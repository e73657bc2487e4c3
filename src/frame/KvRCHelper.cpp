/*
 * Reads text files, tests for files and inflates gzip replies, and hands text conversions and app
 * names on to the Java bridge. Results given as a plain char pointer are borrowed: file text
 * belongs to an autoreleased string, inflated text to one static buffer that the next call
 * overwrites, so a caller that needs either for longer copies it. The resource lookup checks the
 * name before it asks the file search.
 */
#include "frame/KvRCHelper.h"

#include "frame/KvJavaBridge.h"
#include "frame/KvString.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace Korvane {

const char* const KvDeviceInfo::platformName = "";

// Feeds inflate slice by slice until the stream ends, the input is used up or out is full. With
// room for 100 bytes, a stream of 250 gives 100 bytes and 0; input that stops early gives what was
// decoded so far, also with 0. The result alone does not tell these from a whole stream. On -1,
// *outLength keeps the caller's value.
int gzdecompress(unsigned char* in, unsigned long long inLength, unsigned char* out,
                 unsigned long long* outLength) {
    if (!outLength || (!in && inLength > 0) || (!out && *outLength > 0)) return -1;
    z_stream stream;
    // inflateInit2 reads the allocator and input fields, so they must be set first; zeros select
    // zlib's own allocator and an empty input.
    std::memset(&stream, 0, sizeof stream);
    // 31: a gzip header is required.
    if (inflateInit2(&stream, 31) != Z_OK) return -1;
    const unsigned long long room = *outLength;
    unsigned long long produced = 0;
    unsigned long long consumed = 0;
    int result = Z_OK;
    while (produced < room && consumed < inLength) {
        // zlib counts in 32 bits; long inputs go in slices.
        uInt inSlice = static_cast<uInt>(std::min<unsigned long long>(inLength - consumed, 1u << 30));
        uInt outSlice = static_cast<uInt>(std::min<unsigned long long>(room - produced, 1u << 30));
        stream.next_in = in + consumed;
        stream.avail_in = inSlice;
        stream.next_out = out + produced;
        stream.avail_out = outSlice;
        result = inflate(&stream, Z_NO_FLUSH);
        consumed += inSlice - stream.avail_in;
        produced += outSlice - stream.avail_out;
        // Bytes after the end of the first gzip member are ignored.
        if (result == Z_STREAM_END) break;
        // No progress with input left: the stream waits for bytes that will not come.
        if (result == Z_BUF_ERROR) break;
        if (result != Z_OK) {
            inflateEnd(&stream);
            return -1;
        }
    }
    inflateEnd(&stream);
    *outLength = produced;
    return 0;
}

const char* KvRCHelper::readText(const char* path) {
    if (!path || !*path) return nullptr;
    std::vector<unsigned char> data;
    if (!eng::FileUtils::instance()->getData(path, data)) return nullptr;
    KvString* text = new KvString(std::string(data.begin(), data.end()));
    text->autorelease();
    return text->getCString();
}

bool KvRCHelper::fileIsExist(const char* path) {
    return path && *path && eng::FileUtils::instance()->isFileExist(path);
}

bool KvRCHelper::isSafeResourceName(const char* name) {
    if (!name || !*name) return false;
    std::string text(name);
    bool safe = text[0] != '/' && text.find('\\') == std::string::npos;
    // Walks the parts between slashes: "a/../b" is refused at its second part, while "a..b/c"
    // passes because no whole part is "..". After a trailing slash start equals the size, which
    // gives one empty last part.
    for (std::size_t start = 0; safe && start <= text.size();) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos) slash = text.size();
        if (text.compare(start, slash - start, "..") == 0 && slash - start == 2) safe = false;
        start = slash + 1;
    }
    if (!safe)
        eng::logWarning("KvRCHelper",
                        "KvRCHelper: file name \"%s\" refused, it would leave the resource folders", name);
    return safe;
}

bool KvRCHelper::fileIsExistInResource(const char* name) {
    if (!isSafeResourceName(name)) return false;
    eng::FileUtils* files = eng::FileUtils::instance();
    std::string found = files->fullPathForFilename(name);
    return !found.empty() && files->isFileExist(found);
}

const char* KvRCHelper::uncompressZippedData(const char* data, unsigned length) {
    // One byte more than gzdecompress may fill. Since the buffer is wiped on each call, a 10-byte
    // reply ends at the zero in buffer[10], and one cut at 65535 bytes at the zero in
    // buffer[65535].
    static std::vector<unsigned char> buffer(kInflateLimit + 1);
    std::fill(buffer.begin(), buffer.end(), 0);
    unsigned long long produced = kInflateLimit;
    if (!data || gzdecompress(reinterpret_cast<unsigned char*>(const_cast<char*>(data)), length,
                              buffer.data(), &produced) != 0) {
        eng::logWarning("KvRCHelper", "uncompress: reply of %u bytes is not gzip", length);
        return nullptr;
    }
    return reinterpret_cast<const char*>(buffer.data());
}

std::string KvRCHelper::utf8ToChinaString(const char* text) {
    return getChinaString(text ? text : "");
}

std::string KvRCHelper::serverText(const std::string& text) {
    if (text.find("\\u") == std::string::npos) return text;
    std::string decoded = utf8ToChinaString(text.c_str());
    return decoded.empty() ? text : decoded;
}

std::string KvRCHelper::regularExpression(const char* text, const char* pattern) {
    return getRegExString(text ? text : "", pattern ? pattern : "");
}

std::string KvRCHelper::getBundleId() {
    return getPackageName();
}

std::string KvRCHelper::getVersionCString() {
    return getVersionName();
}

} // namespace Korvane
