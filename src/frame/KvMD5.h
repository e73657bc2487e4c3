// The RFC 1321 digest of a C string as 32 lower-case hexadecimal digits. Main thread only (the
// result is an autoreleased string object).
#pragma once

namespace Korvane {

class KvString;

class KvMD5 {
public:
    // A null text digests as the empty text.
    static KvString* MD5(const char* text);
};

} // namespace Korvane
