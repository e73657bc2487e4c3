// The colour mark-up scanner; see KvColorMarkup.h.
#include "ui/KvColorMarkup.h"

namespace Korvane {

namespace {

// Cuts a marked-up text into coloured runs and line breaks in one forward pass. scan gathers bytes
// in a pending string and hands it to onRun when the colour changes, the line is full or the run
// grows too long; openTagAt decides whether a "<" really begins a tag, and a failed test leaves it
// as plain text. plainText prepares foreign text so that scan gives it back unchanged.
constexpr std::size_t kOpenTagBytes = 15; // "<c=RRR,GGG,BBB>"
const char kCloseTag[] = "</c>";
constexpr std::size_t kCloseTagBytes = 4;

// Needs three bytes at pos, which openTagAt checks first. Values wrap instead of failing, so "300"
// gives 44.
bool readField(const std::string& text, std::size_t pos, std::uint8_t& value) {
    int v = 0;
    for (std::size_t i = pos; i < pos + 3; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = static_cast<std::uint8_t>(v % 256);
    return true;
}

// Continuation bytes that a lead byte announces.
int trailingBytes(unsigned char lead) {
    if (lead >= 0xF0) return 3;
    if (lead >= 0xE0) return 2;
    return 1;
}

bool isContinuation(unsigned char c) {
    return c >= 0x80 && c < 0xC0;
}

} // namespace

bool KvColorMarkup::openTagAt(const std::string& text, std::size_t pos, eng::Color3B& color) {
    // Room for both tags, 19 bytes, is required up front, which keeps the fixed offsets below
    // inside the text.
    if (pos >= text.size() || text.size() - pos < kOpenTagBytes + kCloseTagBytes) return false;
    if (text[pos] != '<' || text[pos + 1] != 'c' || text[pos + 2] != '=') return false;
    if (text[pos + 6] != ',' || text[pos + 10] != ',' || text[pos + 14] != '>') return false;
    eng::Color3B c;
    if (!readField(text, pos + 3, c.r) || !readField(text, pos + 7, c.g) || !readField(text, pos + 11, c.b))
        return false;
    if (text.find(kCloseTag, pos + kOpenTagBytes) == std::string::npos) return false;
    color = c;
    return true;
}

std::string KvColorMarkup::plainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<' || c == kQuote) out += kQuote;
        out += c;
    }
    return out;
}

void KvColorMarkup::scan(const std::string& text, int budget, const eng::Color3B& color,
                         const std::function<void(const std::string&, const eng::Color3B&)>& onRun,
                         const std::function<void()>& onLine) {
    std::string pending;
    int lineUnits = 0;
    int flushUnits = 0;
    bool inMarkup = false;
    eng::Color3B markupColor;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Tags do not nest: inside mark-up a second opening tag is plain text, as is a closing tag
        // outside it.
        if (!inMarkup && text[i] == '<' && openTagAt(text, i, markupColor)) {
            if (lineUnits > 0) {
                onRun(pending, color);
                pending.clear();
            }
            inMarkup = true;
            i += kOpenTagBytes;
            continue;
        }
        if (inMarkup && text.compare(i, kCloseTagBytes, kCloseTag) == 0) {
            onRun(pending, markupColor);
            pending.clear();
            inMarkup = false;
            i += kCloseTagBytes;
            continue;
        }
        // A quoted byte is plain text; a quote at the very end is dropped.
        if (text[i] == kQuote && ++i >= n) break;
        unsigned char c = static_cast<unsigned char>(text[i]);
        int units = 0;
        if (c < 0x80) {
            pending += text[i++];
            units = 1;
        } else if (c >= 0xC0) {
            pending += text[i++];
            // A character cut short (end of text, or a byte that cannot continue it) keeps only
            // what is really there.
            for (int k = trailingBytes(c); k > 0 && i < n && isContinuation(text[i]); --k)
                pending += text[i++];
            units = 3;
        } else {
            pending += text[i++];
        }
        if (units == 0) continue;
        lineUnits += units;
        flushUnits += units;
        const eng::Color3B& inForce = inMarkup ? markupColor : color;
        // The break comes after the character that reaches the budget, so a line can overshoot:
        // with budget 10, three-unit characters count 3, 6, 9, 12 and the fourth still fits. The i
        // < n test avoids an empty last line.
        if (lineUnits >= budget && i < n) {
            onRun(pending, inForce);
            pending.clear();
            onLine();
            lineUnits = 0;
            flushUnits = 0;
        } else if (flushUnits >= kFlushUnits) {
            onRun(pending, inForce);
            pending.clear();
            flushUnits = 0;
        }
    }
    if (!pending.empty()) onRun(pending, color);
}

} // namespace Korvane
