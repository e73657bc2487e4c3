// A cursor over one compact report record, for the readers that take the plain records straight
// from the server's text instead of through its JSON conversion. It reads numbers as the reply
// readers would and says where a value ends; anything it does not take, the caller hands to the
// converter. Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Korvane {

// One pass over a compact record's value. Numbers are at most nine digits with an optional minus, as
// the reply readers would read them; each must end exactly where the record's form puts a separator.
class ReportCompactCursor {
public:
    ReportCompactCursor(const char* from, const char* to) : m_at(from), m_end(to) {}

    // The value read ends here: the record ends or its next piece follows.
    bool atPieceEnd() const { return m_at == m_end || *m_at == ':'; }
    const char* position() const { return m_at; }
    // The next character is sep: steps over it.
    bool take(char sep) {
        if (m_at == m_end || *m_at != sep) return false;
        ++m_at;
        return true;
    }
    bool atEnd() const { return m_at == m_end; }
    // The next characters are word: steps over them.
    bool take(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }
    // A name of letters, digits and '_' that the JSON reading gives back as it stands: not empty and
    // not holding the word the pre-scan turns into "[]".
    bool name(std::string_view& out) {
        const char* from = m_at;
        while (m_at != m_end && ((*m_at >= 'a' && *m_at <= 'z') || (*m_at >= 'A' && *m_at <= 'Z') ||
                                 (*m_at >= '0' && *m_at <= '9') || *m_at == '_'))
            ++m_at;
        out = std::string_view(from, static_cast<std::size_t>(m_at - from));
        return !out.empty() && out.find("array") == std::string_view::npos;
    }
    bool number(int32_t& out) {
        const bool negative = m_at != m_end && *m_at == '-';
        if (negative) ++m_at;
        const char* digits = m_at;
        int32_t value = 0;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9') {
            if (m_at - digits == 9) return false;
            value = value * 10 + (*m_at - '0');
            ++m_at;
        }
        if (m_at == digits) return false;
        out = negative ? -value : value;
        return true;
    }
    // count numbers joined by '&'.
    bool numbers(int32_t* out, int count) {
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !take('&')) return false;
            if (!number(out[i])) return false;
        }
        return true;
    }
    // Two or more pairs joined by ','. One pair alone is left to the converter: the compact text
    // writes a one-element list like the element itself.
    template <typename Add> bool pairs(Add add) {
        int read = 0;
        do {
            // Two plain numbers, not an array: the pair is handed on in registers.
            int32_t first = 0;
            int32_t second = 0;
            if (!number(first) || !take('&') || !number(second)) return false;
            add(first, second);
            ++read;
        } while (take(','));
        return read >= 2 && atPieceEnd();
    }

private:
    const char* m_at;
    const char* m_end;
};

} // namespace Korvane
