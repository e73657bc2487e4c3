// Unpacks a zip package into a folder with minizip, all or nothing: every entry is first written
// into a staging folder beside the target, and only when the whole package has been read and
// checked (names, sizes, CRCs) are the files moved into place. An entry whose name would leave
// the folder (absolute, "..", backslashes) refuses the whole package. Any thread.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

class ZipUnpacker {
public:
    enum class Result { Ok, CannotOpen, UnsafeEntry, Corrupt, CannotWrite };

    static Result unpackFile(const std::string& zipPath, const std::string& folder);
    static Result unpackMemory(const void* data, size_t size, const std::string& folder);

    // True when the name stays inside the folder it is unpacked into.
    static bool isSafeEntryName(const std::string& name);
};

} // namespace eng
