// One scan of a JSON text in the plain form (every value a quoted text, a bare word, an object or an
// array, in balance, nothing left over): where each value and key lies, kept with one copy of the
// text. The reader builds its dictionaries and arrays from it, and a nested text it handed out reads
// again by look-up here instead of by a new scan. A text outside the plain form gets no document: the
// shallow scans read it as they always did, and they give the same result on the plain form.
// Documents are autoreleased and forgotten when the frame's pool drains. Main thread only.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace Korvane {

class KvJsonTexts;

class KvJsonDocument : public eng::Ref {
public:
    enum class Kind : std::uint8_t { Object, Array, Quoted, Bare };

    // One value, in document order; the members or elements of a container follow it up to `end`.
    // Twenty bytes: a large reply holds tens of thousands, written by the scan and read again later.
    struct Node {
        // The value's text; a quoted one without its quotes.
        std::uint32_t from = 0;
        std::uint32_t length = 0;
        // An object member's key; a quoted one without its quotes. A longer key is outside the
        // plain form.
        std::uint32_t keyFrom = 0;
        // The node behind this value and all it holds.
        std::uint32_t end = 0;
        std::uint16_t keyLength = 0;
        Kind kind = Kind::Bare;
        bool quotedKey = false;
    };
    static_assert(sizeof(Node) == 20, "nodes stay twenty bytes");
    static constexpr std::size_t kLongestKey = 0xFFFF;

    // The document and node of a text handed out earlier (or read whole earlier), when text still
    // holds the same bytes; document null otherwise. raw: it was found as a caller's own text before
    // the pre-scan, so a string object holding it must still be rewritten in place.
    struct Found {
        KvJsonDocument* document = nullptr;
        std::uint32_t node = 0;
        bool raw = false;
        explicit operator bool() const { return document != nullptr; }
    };
    static Found find(const char* text, std::size_t length, Kind kind);

    // Fills out from text (pre-scanned and trimmed) when it is one whole object (array) of the plain
    // form; false, out untouched, otherwise. raw is the caller's text as it was given, remembered
    // with the document so that reading it again is a look-up too.
    static bool readObject(const char* text, std::size_t length, const char* raw, std::size_t rawLength,
                           eng::Dictionary* out);
    // The array of text, or null when it is not one whole array of the plain form.
    static eng::Array* readArray(const char* text, std::size_t length, const char* raw,
                                 std::size_t rawLength);

    void fillObject(std::uint32_t node, eng::Dictionary* out);
    // A new autoreleased array of the elements of node.
    eng::Array* makeArray(std::uint32_t node);
    void fillTexts(std::uint32_t node, KvJsonTexts& out) const;

    ~KvJsonDocument() override;

private:
    KvJsonDocument() = default;
    // A new document of the scan just made, its root remembered under raw.
    static KvJsonDocument* keep(const char* text, std::size_t length, const char* raw, std::size_t rawLength);
    // Lets a later read of the text at key find node; the newest document wins a key.
    void remember(const char* key, std::uint32_t node, bool raw);

    std::string m_text;
    // The caller's text before the pre-scan, when it differs from m_text.
    std::string m_raw;
    // Whether any quoted text may hold a placeholder to give back.
    bool m_placeholders = true;
    std::vector<Node> m_nodes;
    std::vector<const char*> m_keys;
};

} // namespace Korvane
