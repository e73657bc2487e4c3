/*
 * Unpacks a zip package from a file or from memory, holding everything back from the target folder
 * until the whole package has been checked. Both public ways in lead to the unpackMemory that
 * takes limits, which tests the end record and lets minizip read the bytes through the mem
 * callbacks. unpack then makes a staging folder, extractAll inflates the entries into it, and
 * moveIntoPlace renames them into the target. The first failure ends the run with its Result.
 */
#include "engine/ZipUnpacker.h"

#include "engine/Log.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unzip.h>
#include <vector>

namespace fs = std::filesystem;

namespace eng {

namespace {

// A read position over bytes the caller owns. pos must never pass size, as memRead subtracts the
// two without a check.
struct MemoryStream {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

// The stream is the opaque pointer itself, so the name given to unzOpen2 plays no part.
voidpf ZCALLBACK memOpen(voidpf opaque, const char*, int) {
    return opaque;
}
uLong ZCALLBACK memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<MemoryStream*>(stream);
    // A read near the end is cut to what is left: with size 100 and pos 90, a request for 64
    // copies and returns 10.
    size_t n = std::min<size_t>(size, m->size - m->pos);
    std::memcpy(buf, m->data + m->pos, n);
    m->pos += n;
    return uLong(n);
}
uLong ZCALLBACK memWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}
long ZCALLBACK memTell(voidpf, voidpf stream) {
    return long(static_cast<MemoryStream*>(stream)->pos);
}
long ZCALLBACK memSeek(voidpf, voidpf stream, uLong offset, int origin) {
    auto* m = static_cast<MemoryStream*>(stream);
    size_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? m->pos : m->size;
    // Compared by subtraction, so that base + offset cannot wrap. The end itself can be reached:
    // with size 100 and base 90, an offset of 10 is accepted and 11 refused.
    if (offset > m->size || base > m->size - offset) return -1;
    m->pos = base + offset;
    return 0;
}
int ZCALLBACK memClose(voidpf, voidpf) {
    return 0;
}
int ZCALLBACK memError(voidpf, voidpf) {
    return 0;
}

struct UnzCloser {
    void operator()(void* z) const { unzClose(static_cast<unzFile>(z)); }
};
using UnzHandle = std::unique_ptr<void, UnzCloser>;

// The staging name is made by appending to the folder's name, so a trailing slash would put the
// staging folder inside the target instead of beside it. A lone "/" is kept.
std::string trimmedFolder(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/')
        f.pop_back();
    return f;
}

// Removes the staging folder however the unpacking ends.
struct Staging {
    std::string path;
    ~Staging() {
        if (path.empty()) return;
        // With an error code, remove_all reports a failure here instead of throwing from the
        // destructor; the failure is ignored.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Takes the entries in archive order and stops at the first bad one; the caller's Staging discards
// what was written until then. An entry is judged by its name, then by its declared size, then by
// the bytes that really come out.
ZipUnpacker::Result extractAll(unzFile zip, const std::string& staging, const ZipUnpacker::Limits& limits) {
    uint64_t total = 0;
    // A limit of 0 means none. With entryBytes 100 and totalBytes 250, an entry of 80 after 200
    // bytes passes the first test and fails the second, as 280 exceeds 250.
    auto over = [&limits](uint64_t entry, uint64_t sum) {
        return (limits.entryBytes && entry > limits.entryBytes) ||
               (limits.totalBytes && sum > limits.totalBytes);
    };
    int rc = unzGoToFirstFile(zip);
    if (rc == UNZ_END_OF_LIST_OF_FILE) return ZipUnpacker::Result::Ok; // an empty package
    std::vector<char> buffer(64 * 1024);
    while (rc == UNZ_OK) {
        unz_file_info info;
        char name[1024];
        // minizip leaves a name that fills the buffer unterminated, so one of 1024 bytes or more
        // must be refused before it is used as a string.
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof name) {
            logWarning("ZipUnpacker", "unzip: unreadable entry header");
            return ZipUnpacker::Result::Corrupt;
        }
        std::string entry(name);
        // The string stops at the first zero byte, so a length other than the header's means the
        // name holds one.
        if (entry.size() != info.size_filename || !ZipUnpacker::isSafeEntryName(entry)) {
            logWarning("ZipUnpacker", "unzip: refused entry \"%s\"", entry.c_str());
            return ZipUnpacker::Result::UnsafeEntry;
        }
        if (over(info.uncompressed_size, total + info.uncompressed_size)) {
            log("unzip: entry \"%s\" would unpack to %lu bytes, over the ceiling", entry.c_str(),
                static_cast<unsigned long>(info.uncompressed_size));
            return ZipUnpacker::Result::TooLarge;
        }
        std::error_code ec;
        fs::path target = fs::path(staging) / entry;
        // A trailing slash marks a folder entry, which has no data to inflate.
        if (entry.back() == '/') {
            fs::create_directories(target, ec);
            if (ec) return ZipUnpacker::Result::CannotWrite;
        } else {
            // A package need not list its folders, or may list them after their files, so the
            // parents are made here.
            fs::create_directories(target.parent_path(), ec);
            if (ec) {
                logError("ZipUnpacker", "unzip: cannot make the folder of \"%s\"", entry.c_str());
                return ZipUnpacker::Result::CannotWrite;
            }
            if (unzOpenCurrentFile(zip) != UNZ_OK) return ZipUnpacker::Result::Corrupt;
            FILE* out = std::fopen(target.c_str(), "wb");
            if (!out) {
                unzCloseCurrentFile(zip);
                logError("ZipUnpacker", "unzip: cannot create \"%s\"", entry.c_str());
                return ZipUnpacker::Result::CannotWrite;
            }
            uLong written = 0;
            int n = 0;
            bool writeFailed = false;
            bool tooLarge = false;
            while ((n = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()))) > 0) {
                written += uLong(n);
                // The header may lie: counted again as the entry inflates.
                if (over(written, total + written)) {
                    tooLarge = true;
                    break;
                }
                if (std::fwrite(buffer.data(), 1, size_t(n), out) != size_t(n)) writeFailed = true;
            }
            if (tooLarge) {
                std::fclose(out);
                unzCloseCurrentFile(zip);
                log("unzip: entry \"%s\" inflates past the ceiling", entry.c_str());
                return ZipUnpacker::Result::TooLarge;
            }
            // Closing writes out the last buffered bytes, so a full disk may show only now. fclose
            // stands first in the expression so that it runs after a failed write too.
            writeFailed = std::fclose(out) != 0 || writeFailed;
            int closeRc = unzCloseCurrentFile(zip); // checks the CRC of a fully read entry
            if (writeFailed) return ZipUnpacker::Result::CannotWrite;
            // Damage shows as an inflate error (n below 0), a failed CRC check, or a byte count
            // that differs from the header's.
            if (n < 0 || closeRc != UNZ_OK || written != info.uncompressed_size) {
                logWarning("ZipUnpacker", "unzip: entry \"%s\" is damaged or cut short", entry.c_str());
                return ZipUnpacker::Result::Corrupt;
            }
            total += written;
        }
        rc = unzGoToNextFile(zip);
    }
    // Only the end-of-list code is a normal end; any other means the next entry could not be read.
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        logWarning("ZipUnpacker", "unzip: damaged central directory");
        return ZipUnpacker::Result::Corrupt;
    }
    return ZipUnpacker::Result::Ok;
}

// Moves the checked files over, folder by folder; a file may replace a file, never a folder.
ZipUnpacker::Result moveIntoPlace(const std::string& staging, const std::string& folder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(staging, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The path below the staging folder is kept: a/b.txt in staging goes to a/b.txt in the
        // target.
        fs::path rel = fs::relative(it->path(), staging, ec);
        if (ec) break;
        fs::path target = fs::path(folder) / rel;
        if (it->is_directory(ec)) {
            // The iterator reaches a folder before its contents, so the target folder exists by
            // the time its files are moved.
            if (!fs::is_directory(target)) fs::create_directories(target, ec);
        } else {
            if (fs::is_directory(target)) {
                logWarning("ZipUnpacker", "unzip: a folder stands where \"%s\" goes", rel.c_str());
                return ZipUnpacker::Result::CannotWrite;
            }
            // Replaces an existing file. A rename works only within one file system, which is why
            // the staging folder's place beside the target matters.
            fs::rename(it->path(), target, ec);
        }
        if (ec) break;
    }
    // Errors from the iterator's own steps end the loop through its condition and are caught here
    // with those that broke out.
    if (ec) {
        logWarning("ZipUnpacker", "unzip: cannot move files into %s (%s)", folder.c_str(),
                   ec.message().c_str());
        return ZipUnpacker::Result::CannotWrite;
    }
    return ZipUnpacker::Result::Ok;
}

ZipUnpacker::Result unpack(unzFile zip, const std::string& folderIn, const ZipUnpacker::Limits& limits) {
    if (!zip) {
        logWarning("ZipUnpacker", "unzip: not a zip package");
        return ZipUnpacker::Result::CannotOpen;
    }
    // From here on the archive is closed on every return.
    UnzHandle handle(zip);
    std::string folder = trimmedFolder(folderIn);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The folder itself decides, not ec: one that already exists is fine.
    if (!fs::is_directory(folder)) {
        logError("ZipUnpacker", "unzip: cannot make folder %s", folder.c_str());
        return ZipUnpacker::Result::CannotWrite;
    }
    std::string pattern = folder + ".unpack-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so it needs a writable copy with its own
    // terminator.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        logError("ZipUnpacker", "unzip: cannot make a staging folder beside %s", folder.c_str());
        return ZipUnpacker::Result::CannotWrite;
    }
    Staging staging{buf.data()};
    ZipUnpacker::Result r = extractAll(zip, staging.path, limits);
    if (r != ZipUnpacker::Result::Ok) return r;
    return moveIntoPlace(staging.path, folder);
}

// minizip accepts an end record whose last bytes are cut off; a package cut anywhere is refused here.
bool endRecordComplete(const uint8_t* data, size_t size) {
    constexpr size_t kEndRecord = 22;
    if (size < kEndRecord) return false;
    // The comment after the 22-byte record has a 16-bit length, so the record cannot start further
    // back than this: in a package of 100000 bytes, not before 34443.
    size_t lowest = size > kEndRecord + 65535 ? size - kEndRecord - 65535 : 0;
    // The test compares before it decrements, so the body sees size - 22 down to lowest, even when
    // lowest is 0, without an unsigned wrap.
    for (size_t pos = size - kEndRecord + 1; pos-- > lowest;) {
        const uint8_t* p = data + pos;
        if (p[0] == 'P' && p[1] == 'K' && p[2] == 5 && p[3] == 6) {
            // The length is stored low byte first: bytes 5 and 1 mean 261. Record and comment must
            // end exactly where the data ends, and the signature nearest the end decides.
            size_t comment = size_t(p[20]) | size_t(p[21]) << 8;
            return pos + kEndRecord + comment == size;
        }
    }
    return false;
}

} // namespace

// Accepts relative names with forward slashes and no ".." part, so that joining one to the staging
// path does not climb out of it by name. "a/b.txt" and "a/" pass; "/a", "a/../b" and "a//b" do
// not.
bool ZipUnpacker::isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // The <= also visits the empty part after a trailing slash, which is allowed as the mark of a
    // folder.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        std::string part = name.substr(start, slash - start);
        if (part == "..") return false;
        if (part.empty() && slash != name.size()) return false; // "a//b" or a leading empty part
        start = slash + 1;
    }
    return true;
}

ZipUnpacker::Result ZipUnpacker::unpackFile(const std::string& zipPath, const std::string& folder) {
    return unpackFile(zipPath, folder, Limits());
}

ZipUnpacker::Result ZipUnpacker::unpackMemory(const void* data, size_t size, const std::string& folder) {
    return unpackMemory(data, size, folder, Limits());
}

ZipUnpacker::Result ZipUnpacker::unpackFile(const std::string& zipPath, const std::string& folder,
                                            const Limits& limits) {
    std::ifstream in(zipPath, std::ios::binary);
    if (!in) {
        logError("ZipUnpacker", "unzip: cannot open %s", zipPath.c_str());
        return Result::CannotOpen;
    }
    // The whole package is held in memory while it is unpacked, so its size adds to the memory in
    // use.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return unpackMemory(bytes.data(), bytes.size(), folder, limits);
}

ZipUnpacker::Result ZipUnpacker::unpackMemory(const void* data, size_t size, const std::string& folder,
                                              const Limits& limits) {
    // The data is not copied and must stay valid during the call. The stream can live on this
    // frame because unpack closes the archive before returning.
    MemoryStream stream{static_cast<const uint8_t*>(data), size, 0};
    if (!endRecordComplete(stream.data, size)) {
        logWarning("ZipUnpacker", "unzip: not a zip package, or cut short");
        return Result::CannotOpen;
    }
    // The last member is the opaque pointer that memOpen hands back as the stream.
    zlib_filefunc_def funcs = {memOpen, memRead, memWrite, memTell, memSeek, memClose, memError, &stream};
    return unpack(unzOpen2("memory", &funcs), folder, limits);
}

} // namespace eng
