// The holder of one parsed JSON text object shared by whoever reads it: loading a file replaces the
// object held before (released) by the new one, or by none when the file cannot be read. The file
// is found through the resource search. Main thread only.
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvGeneralLVText {
public:
    // Retained; null before the first load or after a failed one.
    static eng::Dictionary* s_pText;

    // Returns whether the file was read.
    static bool loadTextFile(const char* path);
};

} // namespace Korvane
