// The scanner behind the colour labels' wrapping: walks a text with "<c=RRR,GGG,BBB>...</c>"
// mark-up byte by byte (a quoting byte before a byte makes it plain text), counts character units (1 for ASCII, 3 for a multi-byte character) and
// hands out runs and line breaks through callbacks. It never reads past the end of the text.
#pragma once

#include "engine/Color.h"

#include <functional>
#include <string>

namespace Korvane {

class KvColorMarkup {
public:
    // A run that never wraps or flushes is cut after this many units.
    static constexpr int kFlushUnits = 165;

    // onRun(text, colour) for each flushed run; onLine() to start a new line before the next run.
    static void scan(const std::string& text, int budget, const eng::Color3B& color,
                     const std::function<void(const std::string&, const eng::Color3B&)>& onRun,
                     const std::function<void()>& onLine);

    // A text from outside (a player's name) made safe to splice into mark-up: every "<" and every
    // quoting byte is quoted, so the scanner shows "<c=" or "</c>" in it as they stand.
    static std::string plainText(const std::string& text);

    // The byte that makes the scanner take the next byte as plain text.
    static constexpr char kQuote = '\x1b';

    // Whether an opening tag starts at pos; its colour goes to color. The tag must be followed by
    // a "</c>" somewhere after it.
    static bool openTagAt(const std::string& text, std::size_t pos, eng::Color3B& color);
};

} // namespace Korvane
