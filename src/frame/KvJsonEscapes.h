// The placeholders the JSON reader's pre-scan puts in for escaped backslashes, apostrophes and
// double quotes, and giving them back. Shared by the shallow scans and the one-scan document, so both
// give a quoted text back the same way.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace Korvane {
namespace KvJsonEscapes {

constexpr const char* kSlash = "#(SLASH)#";
constexpr const char* kQuote1 = "#(QUOTE1)#";
constexpr const char* kQuote2 = "#(QUOTE2)#";

inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// out becomes s with the escaped characters given back as the pre-scan's own order has it: every
// "#(SLASH)#" first, left to right, then "#(QUOTE1)#" in what that leaves, then "#(QUOTE2)#". A
// placeholder that shares its '#' with one given back before it stays as it stands.
void assignRestored(std::string& out, const char* s, std::size_t n);
// The same by three replacing passes over the text, one per placeholder: the definition the one-pass
// form above keeps to.
void assignRestoredInPasses(std::string& out, const char* s, std::size_t n);

// Whether s may hold a placeholder: its opening "#(" somewhere, in a text long enough for one.
inline bool hasPlaceholder(const char* s, std::size_t n) {
    if (n < 9) return false;
    const char* end = s + n - 1;
    for (const char* p = s; p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, '#', static_cast<std::size_t>(end - p)));
        if (!p) return false;
        if (p[1] == '(') return true;
    }
    return false;
}

// A quoted text as the reader hands it out: given back when it holds placeholders, else as it is.
inline void assignQuoted(std::string& out, const char* s, std::size_t n) {
    if (hasPlaceholder(s, n)) {
        assignRestored(out, s, n);
    } else {
        out.assign(s, n);
    }
}

} // namespace KvJsonEscapes
} // namespace Korvane
