// Unpacks a zip package into a folder with minizip, all or nothing: every entry is first written
// into a staging folder beside the target, and only when the whole package has been read and
// checked (names, sizes, CRCs, ceilings) are the files moved into place. An entry whose name would leave
// the folder (absolute, "..", backslashes) refuses the whole package. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

class ZipUnpacker {
public:
    enum class Result { Ok, CannotOpen, UnsafeEntry, Corrupt, CannotWrite, TooLarge };
    // Ceilings on what a package may unpack to (0: none), checked against each entry's header and
    // again while it inflates, so a bomb stops at the ceiling.
    struct Limits {
        uint64_t entryBytes = 0;
        uint64_t totalBytes = 0;
    };

    static Result unpackFile(const std::string& zipPath, const std::string& folder);
    static Result unpackFile(const std::string& zipPath, const std::string& folder, const Limits& limits);
    static Result unpackMemory(const void* data, size_t size, const std::string& folder);
    static Result unpackMemory(const void* data, size_t size, const std::string& folder,
                               const Limits& limits);

    // True when the name stays inside the folder it is unpacked into.
    static bool isSafeEntryName(const std::string& name);
};

} // namespace eng
