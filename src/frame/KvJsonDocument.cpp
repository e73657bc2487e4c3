// The plain-form scan, the dictionaries and arrays built from it, and the look-up of handed-out texts.
//
// Why the plain form reads the same as the shallow scans: the pre-scanned text holds no escape the
// pre-scan would rewrite again (no backslash before r, n, a backslash or a quote, no word "array"), so
// a nested text is its own pre-scan; in the plain form every bracket and brace is matched and every
// quoted part is one whole value or key, so the places where the shallow scans split members and
// elements are the ones found here; and a lead byte whose sequence holds only high bytes changes
// nothing where the object scan steps over the sequence and the array scan reads byte by byte.
#include "frame/KvJsonDocument.h"

#include "frame/KvJsonBytes.h"
#include "frame/KvJsonEscapes.h"
#include "frame/KvJsonMembers.h"
#include "frame/KvJsonTexts.h"
#include "frame/KvString.h"
#include "frame/KvTextRoom.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"

#include <cstring>
#include <limits>

namespace Korvane {

namespace {

using Kind = KvJsonDocument::Kind;
using Node = KvJsonDocument::Node;
using KvJsonEscapes::isBlank;

// Deeper texts are left to the shallow scans, which need no stack.
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxLength = std::numeric_limits<std::uint32_t>::max() / 2;

struct ByteClasses {
    // Bytes that end a bare word: brackets, braces, commas, colons and quotes.
    bool stop[256] = {};
    unsigned char sequence[256] = {};
    ByteClasses() {
        for (unsigned char b : {'[', ']', '{', '}', ',', ':', '"', '\''})
            stop[b] = true;
        for (int b = 0; b < 256; ++b)
            sequence[b] = b >= 0xFC ? 6 : b >= 0xF8 ? 5 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    }
};

const ByteClasses& classes() {
    static const ByteClasses c;
    return c;
}

// Every lead byte (0xC0 and above) is followed, inside the text, by as many high bytes as its
// sequence is long: then no sequence the object scan steps over hides a quote or a structure byte.
// Most texts are plain ASCII apart from a few runs, so the search jumps from one high byte to the next.
bool leadSequencesStayHigh(const char* s, std::size_t n) {
    const ByteClasses& c = classes();
    for (std::size_t i = KvJsonBytes::findHigh(s, 0, n); i < n; i = KvJsonBytes::findHigh(s, i, n)) {
        const std::size_t length = c.sequence[static_cast<unsigned char>(s[i])];
        if (length > 1) {
            if (length > n - i) return false;
            for (std::size_t k = 1; k < length; ++k) {
                if (static_cast<unsigned char>(s[i + k]) < 0x80) return false;
            }
        }
        ++i;
    }
    return true;
}

// A container the scan is inside: its node and its kind.
struct Open {
    std::uint32_t node = 0;
    std::uint32_t object = 0;
};

// The plain-form scan into a node list. Stops (false) at the first thing outside the plain form.
// Nodes are written through a pointer of its own and the open containers kept in a fixed stack: the
// vector's fields are then not read again after every node's byte-wide stores.
class PlainScan {
public:
    PlainScan(const char* s, std::size_t n, std::vector<Node>& nodes, Open* open)
        : m_s(s), m_n(n), m_nodes(nodes), m_open(open), m_stop(classes().stop) {}

    // nested: some value inside the root is an object or an array.
    bool run(bool& nested);

private:
    std::size_t skipBlanks(std::size_t i) const {
        // Most texts come without blanks: one look settles it.
        if (i<m_n&& static_cast<unsigned char>(m_s[i])> ' ') return i;
        while (i < m_n && isBlank(m_s[i]))
            ++i;
        return i;
    }
    std::size_t wordEnd(std::size_t i) const { return KvJsonBytes::findStop(m_s, i, m_n, m_stop); }
    std::size_t trimmedEnd(std::size_t from, std::size_t to) const {
        while (to > from && isBlank(m_s[to - 1]))
            --to;
        return to;
    }
    // The closing quote of a quoted part opened at i, or n.
    std::size_t quoteEnd(std::size_t i) const {
        const char* close = KvJsonBytes::findByte(m_s, i + 1, m_n, m_s[i]);
        return close ? static_cast<std::size_t>(close - m_s) : m_n;
    }
    Node& push() {
        if (m_count == m_capacity) grow();
        return m_base[m_count++];
    }
    // The list only grows: its size is the room written so far, never the count of this scan's nodes,
    // so a short text after a long one clears nothing.
    void grow() {
        m_nodes.resize(m_capacity < 64 ? 64 : m_capacity * 2);
        m_base = m_nodes.data();
        m_capacity = m_nodes.size();
    }
    void add(Kind kind, std::size_t from, std::size_t length) {
        Node& node = push();
        node.from = static_cast<std::uint32_t>(from);
        node.length = static_cast<std::uint32_t>(length);
        node.keyFrom = m_keyFrom;
        node.keyLength = m_keyLength;
        node.end = static_cast<std::uint32_t>(m_count);
        node.kind = kind;
        node.quotedKey = m_quotedKey;
    }
    void open(Kind kind, std::size_t from) {
        const auto at = static_cast<std::uint32_t>(m_count);
        add(kind, from, 0);
        m_inObject = kind == Kind::Object;
        m_open[++m_depth] = {at, m_inObject};
    }
    // The value just read ends at k (blanks skipped): a comma goes on, the closer ends containers.
    bool afterValue(std::size_t k);
    // Closes the innermost container at k, then reads on behind it as behind any value.
    bool close(std::size_t k);

    const char* m_s;
    std::size_t m_n;
    std::vector<Node>& m_nodes;
    Node* m_base = nullptr;
    std::size_t m_count = 0;
    std::size_t m_capacity = 0;
    // m_open[0] holds the root; m_open[m_depth] is the innermost open container.
    Open* m_open;
    std::size_t m_depth = 0;
    const bool* m_stop;
    std::size_t m_at = 0;
    // The innermost container is an object.
    bool m_inObject = false;
    // No member or element read yet in the innermost container.
    bool m_first = true;
    bool m_done = false;
    std::uint32_t m_keyFrom = 0;
    std::uint16_t m_keyLength = 0;
    bool m_quotedKey = false;
};

bool PlainScan::afterValue(std::size_t k) {
    for (;;) {
        if (k >= m_n) return false;
        if (m_s[k] == ',') {
            m_at = k + 1;
            m_first = false;
            return true;
        }
        if (m_s[k] != (m_inObject ? '}' : ']')) return false;
        const Open closing = m_open[m_depth--];
        Node& container = m_base[closing.node];
        container.length = static_cast<std::uint32_t>(k + 1 - container.from);
        container.end = static_cast<std::uint32_t>(m_count);
        if (m_depth == 0) {
            m_done = true;
            return k + 1 == m_n;
        }
        m_inObject = m_open[m_depth].object != 0;
        k = skipBlanks(k + 1);
    }
}

bool PlainScan::close(std::size_t k) {
    // The closer is read as behind a value: it ends the container, and what follows is read on.
    return afterValue(k);
}

bool PlainScan::run(bool& nested) {
    nested = false;
    // A holder below the root: the scan is done when the depth comes back to it.
    m_open[0] = {};
    m_depth = 0;
    m_capacity = m_nodes.size();
    m_base = m_nodes.data();
    m_count = 0;
    open(m_s[0] == '{' ? Kind::Object : Kind::Array, 0);
    m_at = 1;
    bool ok = true;
    while (!m_done) {
        std::size_t j = skipBlanks(m_at);
        if (j >= m_n) {
            ok = false;
            break;
        }
        char c = m_s[j];
        m_keyFrom = 0;
        m_keyLength = 0;
        m_quotedKey = false;
        if (m_inObject) {
            if (c == '}') {
                if (!m_first || !close(j)) {
                    ok = false;
                    break;
                }
                continue;
            }
            std::size_t colon = 0;
            if (c == '"' || c == '\'') {
                const std::size_t q = quoteEnd(j);
                if (q >= m_n) {
                    ok = false;
                    break;
                }
                if (q - j - 1 > KvJsonDocument::kLongestKey) {
                    ok = false;
                    break;
                }
                m_keyFrom = static_cast<std::uint32_t>(j + 1);
                m_keyLength = static_cast<std::uint16_t>(q - j - 1);
                m_quotedKey = true;
                colon = skipBlanks(q + 1);
            } else {
                colon = wordEnd(j);
                const std::size_t keyEnd = trimmedEnd(j, colon);
                if (keyEnd - j > KvJsonDocument::kLongestKey) {
                    ok = false;
                    break;
                }
                m_keyFrom = static_cast<std::uint32_t>(j);
                m_keyLength = static_cast<std::uint16_t>(keyEnd - j);
            }
            if (colon >= m_n || m_s[colon] != ':') {
                ok = false;
                break;
            }
            j = skipBlanks(colon + 1);
            if (j >= m_n) {
                ok = false;
                break;
            }
            c = m_s[j];
        } else if (c == ']' || c == ',') {
            // Blanks alone between the separators are one empty element; nothing at all is none.
            if (j > m_at) add(Kind::Bare, j, 0);
            if (c == ']') {
                if (!close(j)) {
                    ok = false;
                    break;
                }
            } else {
                m_at = j + 1;
                m_first = false;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            if (m_depth >= kMaxDepth) {
                ok = false;
                break;
            }
            nested = true;
            open(c == '{' ? Kind::Object : Kind::Array, j);
            m_at = j + 1;
            m_first = true;
            continue;
        }
        std::size_t after = 0;
        if (c == '"' || c == '\'') {
            const std::size_t q = quoteEnd(j);
            if (q >= m_n) {
                ok = false;
                break;
            }
            add(Kind::Quoted, j + 1, q - j - 1);
            after = skipBlanks(q + 1);
        } else {
            after = wordEnd(j);
            add(Kind::Bare, j, trimmedEnd(j, after) - j);
        }
        if (!afterValue(after)) {
            ok = false;
            break;
        }
    }
    return ok;
}

// Handed-out texts by the address of their bytes. Linear probing in a table of a power-of-two size;
// erasing shifts later entries back, so a look-up stops at the first empty slot.
class Registry {
public:
    struct Entry {
        const char* key = nullptr;
        KvJsonDocument* document = nullptr;
        std::uint32_t node = 0;
        bool raw = false;
    };

    ~Registry() { gone() = true; }

    // Never destroyed, so a document dropped after the registry (at exit) can still ask.
    static bool& gone() {
        thread_local bool flag = false;
        return flag;
    }

    const Entry* find(const char* key) const {
        if (m_count == 0) return nullptr;
        for (std::size_t i = home(key);; i = (i + 1) & m_mask) {
            const Entry& e = m_slots[i];
            if (e.key == key) return &e;
            if (!e.key) return nullptr;
        }
    }

    void put(const char* key, KvJsonDocument* document, std::uint32_t node, bool raw) {
        if ((m_count + 1) * 4 > m_slots.size() * 3) grow();
        std::size_t i = home(key);
        while (m_slots[i].key && m_slots[i].key != key)
            i = (i + 1) & m_mask;
        if (!m_slots[i].key) ++m_count;
        m_slots[i] = {key, document, node, raw};
    }

    void erase(const char* key, const KvJsonDocument* document) {
        if (m_count == 0) return;
        std::size_t i = home(key);
        while (m_slots[i].key != key) {
            if (!m_slots[i].key) return;
            i = (i + 1) & m_mask;
        }
        if (m_slots[i].document != document) return;
        --m_count;
        for (std::size_t j = (i + 1) & m_mask; m_slots[j].key; j = (j + 1) & m_mask) {
            const std::size_t k = home(m_slots[j].key);
            // An entry whose home lies cyclically in (i, j] is still reachable where it is.
            const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (stays) continue;
            m_slots[i] = m_slots[j];
            i = j;
        }
        m_slots[i] = Entry();
    }

private:
    std::size_t home(const char* key) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & m_mask;
    }

    void grow() {
        std::vector<Entry> old;
        old.swap(m_slots);
        m_slots.assign(old.empty() ? 1024 : old.size() * 2, Entry());
        m_mask = m_slots.size() - 1;
        m_count = 0;
        for (const Entry& e : old) {
            if (e.key) put(e.key, e.document, e.node, e.raw);
        }
    }

    std::vector<Entry> m_slots;
    std::size_t m_mask = 0;
    std::size_t m_count = 0;
};

Registry& registry() {
    thread_local Registry r;
    return r;
}

// The scan's lists, kept for the next text.
std::vector<Node>& scratchNodes() {
    thread_local std::vector<Node> nodes;
    return nodes;
}

// The open containers of a scan: the root's holder and at most kMaxDepth levels below it.
Open* scratchOpen() {
    thread_local Open open[kMaxDepth + 2];
    return open;
}

// The room of documents dropped, for the next ones: a large reply read each frame then costs no
// large heap calls (which with some allocators also sweep every small block freed before them).
// A few are kept, as a frame may read several large texts before its pool drains.
struct SpareRoom {
    std::string text;
    std::vector<Node> nodes;
    std::vector<const char*> keys;
};

constexpr std::size_t kSpareRooms = 4;

struct SpareRooms {
    std::vector<SpareRoom> rooms;
    ~SpareRooms() { gone() = true; }
    // Never destroyed, so a document dropped after the rooms (at exit) can still ask.
    static bool& gone() {
        thread_local bool flag = false;
        return flag;
    }
};

// Null once the thread's rooms are gone.
std::vector<SpareRoom>* spareRooms() {
    if (SpareRooms::gone()) return nullptr;
    thread_local SpareRooms rooms;
    return &rooms.rooms;
}

// A smaller text is read in its one scan and not kept: reading its nested texts again costs less
// than a document (its copy, its list, its entries in the table), and most such texts are read once.
constexpr std::size_t kKeptBytes = 512;

// A nested text shorter than this is not remembered, and a text this short is not looked up: reading
// it again by a new scan costs less than its entry in the table, and keeps the table small.
constexpr std::size_t kRememberedBytes = 64;

// Room above this is let go rather than kept for a text that may never come again.
constexpr std::size_t kSpareBytes = 8u << 20;

bool scanPlain(const char* s, std::size_t n, char opener, bool& nested) {
    if (n < 2 || n > kMaxLength || s[0] != opener) return false;
    if (!leadSequencesStayHigh(s, n)) return false;
    return PlainScan(s, n, scratchNodes(), scratchOpen()).run(nested);
}

// Texts this short are held in the string object itself, so the constructor that copies them needs
// no room and no library call.
constexpr std::size_t kInPlaceBytes = 15;

// A new text of node, owned once by the caller (who hands it to its container). placeholders: the
// text may hold some, so quoted values are looked at.
KvString* valueOf(const char* s, const Node& node, bool placeholders) {
    const char* from = s + node.from;
    const bool restore =
        placeholders && node.kind == Kind::Quoted && KvJsonEscapes::hasPlaceholder(from, node.length);
    if (!restore && node.length <= kInPlaceBytes) return new KvString(from, node.length);
    auto* value = new KvString();
    if (node.length > value->m_text.capacity()) KvTextRoom::reserve(value->m_text, node.length);
    if (restore) {
        KvJsonEscapes::assignRestored(value->m_text, from, node.length);
    } else {
        // Appending to the empty text copies in its room; assigning would take the general path.
        value->m_text.append(from, node.length);
    }
    return value;
}

// The members of the object at `at`; nested values are remembered with document when there is one.
template <typename Remember>
void fillObjectFrom(const char* s, const Node* nodes, std::uint32_t at, bool placeholders,
                    eng::Dictionary* out, Remember remember) {
    KvJsonMembers& members = KvJsonMembers::scratch();
    for (std::uint32_t i = at + 1; i < nodes[at].end; i = nodes[i].end) {
        const Node& member = nodes[i];
        KvString* value = valueOf(s, member, placeholders);
        if ((member.kind == Kind::Object || member.kind == Kind::Array) && member.length >= kRememberedBytes)
            remember(value, i);
        const char* key = s + member.keyFrom;
        if (placeholders && member.quotedKey && KvJsonEscapes::hasPlaceholder(key, member.keyLength)) {
            std::string& room = members.keyRoom();
            KvJsonEscapes::assignRestored(room, key, member.keyLength);
            members.addWithKeyRoom(room, value);
        } else {
            members.add(key, member.keyLength, value);
        }
    }
    members.fill(out);
}

template <typename Remember>
eng::Array* arrayFrom(const char* s, const Node* nodes, std::uint32_t at, bool placeholders,
                      Remember remember) {
    std::size_t count = 0;
    for (std::uint32_t i = at + 1; i < nodes[at].end; i = nodes[i].end)
        ++count;
    eng::Array* out = eng::Array::createWithCapacity(count);
    for (std::uint32_t i = at + 1; i < nodes[at].end; i = nodes[i].end) {
        KvString* value = valueOf(s, nodes[i], placeholders);
        if ((nodes[i].kind == Kind::Object || nodes[i].kind == Kind::Array) &&
            nodes[i].length >= kRememberedBytes)
            remember(value, i);
        out->adoptObject(value);
    }
    return out;
}

void forgetNothing(KvString*, std::uint32_t) {}

} // namespace

KvJsonDocument::~KvJsonDocument() {
    if (Registry::gone()) return;
    Registry& r = registry();
    for (const char* key : m_keys)
        r.erase(key, this);
    std::vector<SpareRoom>* spare = spareRooms();
    const std::size_t bytes =
        m_text.capacity() + m_nodes.capacity() * sizeof(Node) + m_keys.capacity() * sizeof(const char*);
    if (spare && spare->size() < kSpareRooms && bytes <= kSpareBytes) {
        // The node list keeps its size: a scan writes over it without clearing it first.
        m_text.clear();
        m_keys.clear();
        SpareRoom& room = spare->emplace_back();
        room.text.swap(m_text);
        room.nodes.swap(m_nodes);
        room.keys.swap(m_keys);
    }
}

void KvJsonDocument::remember(const char* key, std::uint32_t node, bool raw) {
    registry().put(key, this, node, raw);
    m_keys.push_back(key);
}

KvJsonDocument::Found KvJsonDocument::find(const char* text, std::size_t length, Kind kind) {
    if (!text || length < kRememberedBytes) return {};
    const Registry::Entry* e = registry().find(text);
    if (!e) return {};
    const KvJsonDocument* d = e->document;
    const Node& node = d->m_nodes[e->node];
    if (node.kind != kind) return {};
    if (e->raw) {
        if (length != d->m_raw.size() || std::memcmp(text, d->m_raw.data(), length) != 0) return {};
    } else if (length != node.length || std::memcmp(text, d->m_text.data() + node.from, length) != 0) {
        return {};
    }
    return {e->document, e->node, e->raw};
}

KvJsonDocument* KvJsonDocument::keep(const char* text, std::size_t length, const char* raw,
                                     std::size_t rawLength) {
    auto* document = new KvJsonDocument();
    document->autorelease();
    std::vector<SpareRoom>* spare = spareRooms();
    if (spare && !spare->empty()) {
        document->m_text.swap(spare->back().text);
        document->m_nodes.swap(spare->back().nodes);
        document->m_keys.swap(spare->back().keys);
        spare->pop_back();
    }
    document->m_text.assign(text, length);
    // The scan's list goes to the document; the scratch takes the spare room in exchange.
    document->m_nodes.swap(scratchNodes());
    document->m_placeholders = KvJsonEscapes::hasPlaceholder(text, length);
    const bool same = raw == text && rawLength == length;
    if (!same) document->m_raw.assign(raw, rawLength);
    document->remember(raw, 0, !same);
    return document;
}

bool KvJsonDocument::readObject(const char* text, std::size_t length, const char* raw, std::size_t rawLength,
                                eng::Dictionary* out) {
    bool nested = false;
    if (!scanPlain(text, length, '{', nested)) return false;
    if (nested && length >= kKeptBytes) {
        keep(text, length, raw, rawLength)->fillObject(0, out);
    } else {
        fillObjectFrom(text, scratchNodes().data(), 0, KvJsonEscapes::hasPlaceholder(text, length), out,
                       forgetNothing);
    }
    return true;
}

eng::Array* KvJsonDocument::readArray(const char* text, std::size_t length, const char* raw,
                                      std::size_t rawLength) {
    bool nested = false;
    if (!scanPlain(text, length, '[', nested)) return nullptr;
    if (nested && length >= kKeptBytes) return keep(text, length, raw, rawLength)->makeArray(0);
    return arrayFrom(text, scratchNodes().data(), 0, KvJsonEscapes::hasPlaceholder(text, length),
                     forgetNothing);
}

void KvJsonDocument::fillObject(std::uint32_t node, eng::Dictionary* out) {
    fillObjectFrom(m_text.data(), m_nodes.data(), node, m_placeholders, out,
                   [this](KvString* value, std::uint32_t at) { remember(value->m_text.data(), at, false); });
}

eng::Array* KvJsonDocument::makeArray(std::uint32_t node) {
    return arrayFrom(
        m_text.data(), m_nodes.data(), node, m_placeholders,
        [this](KvString* value, std::uint32_t at) { remember(value->m_text.data(), at, false); });
}

void KvJsonDocument::fillTexts(std::uint32_t node, KvJsonTexts& out) const {
    out.clear();
    const char* s = m_text.data();
    for (std::uint32_t i = node + 1; i < m_nodes[node].end; i = m_nodes[i].end) {
        const Node& element = m_nodes[i];
        if (m_placeholders && element.kind == Kind::Quoted) {
            KvJsonEscapes::assignQuoted(out.append(), s + element.from, element.length);
        } else {
            out.append().assign(s + element.from, element.length);
        }
    }
}

} // namespace Korvane
