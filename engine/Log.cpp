#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace eng {

void log(const char* format, ...) {
    // Formatted whole and written in one call, so lines from different threads never interleave.
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(small, sizeof small - 1, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof small - 1) {
        small[length] = '\n';
        std::fwrite(small, 1, static_cast<std::size_t>(length) + 1, stderr);
        va_end(again);
        return;
    }
    std::vector<char> large(static_cast<std::size_t>(length) + 2);
    std::vsnprintf(large.data(), large.size() - 1, format, again);
    va_end(again);
    large[static_cast<std::size_t>(length)] = '\n';
    std::fwrite(large.data(), 1, static_cast<std::size_t>(length) + 1, stderr);
}

} // namespace eng
