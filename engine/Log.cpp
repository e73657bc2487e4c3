/*
 * Turns printf-style calls into single lines on standard error. Each public function opens its
 * variable arguments, has prefixOf build the level and tag where there are any, and hands both to
 * writeLine, which formats and writes. No state is kept between calls.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace eng {

namespace {

// Formatted whole and written in one call, so lines from different threads never interleave.
void writeLine(const std::string& prefix, const char* format, va_list args) {
    va_list again;
    // The first vsnprintf uses up its va_list, so the second pass over a long message needs a copy
    // made beforehand.
    va_copy(again, args);
    char small[512];
    int length = std::vsnprintf(small, sizeof small, format, args);
    // A formatting error drops the message; nothing is written.
    if (length < 0) {
        va_end(again);
        return;
    }
    std::string line = prefix;
    // The length leaves out the closing null: 511 characters still fit, 512 go to a buffer of 513.
    if (static_cast<std::size_t>(length) < sizeof small) {
        line.append(small, static_cast<std::size_t>(length));
    } else {
        std::vector<char> large(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(large.data(), large.size(), format, again);
        line.append(large.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string prefixOf(LogLevel level, const char* tag) {
    const char* mark = level == LogLevel::Info ? "I " : level == LogLevel::Warning ? "W " : "E ";
    std::string prefix = mark;
    // A null tag is accepted and prints as "?", as in "W ?: ".
    prefix += tag ? tag : "?";
    prefix += ": ";
    return prefix;
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(std::string(), format, args);
    va_end(args);
}

void logAt(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(prefixOf(level, tag), format, args);
    va_end(args);
}

void logInfo(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(prefixOf(LogLevel::Info, tag), format, args);
    va_end(args);
}

void logWarning(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(prefixOf(LogLevel::Warning, tag), format, args);
    va_end(args);
}

void logError(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(prefixOf(LogLevel::Error, tag), format, args);
    va_end(args);
}

} // namespace eng
