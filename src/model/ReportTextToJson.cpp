// Compact report text to JSON text. Works on views of the caller's text and appends into one output
// string, so a large report is not copied anew at every depth.
#include "model/ReportTextToJson.h"

#include "frame/KvString.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Korvane {

namespace {

bool isDigitKey(std::string_view key) {
    for (char c : key) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void appendList(std::string_view text, unsigned depth, std::string& out);

// One element of a list at depth: converted one depth further when it holds that depth's separator.
void appendElement(std::string_view element, unsigned depth, std::string& out) {
    if (depth < kReportDeepestDepth && element.find(kReportSeparators[depth + 1]) != std::string_view::npos) {
        appendList(element, depth + 1, out);
    } else {
        out.append(element);
    }
}

void appendList(std::string_view text, unsigned depth, std::string& out) {
    const char sep = kReportSeparators[depth];
    if (text.find(sep) == std::string_view::npos) {
        // A one-element list is not wrapped; the server writes an empty list as the word "array".
        if (text == "array") {
            out.append("[]");
        } else {
            appendElement(text, depth, out);
        }
        return;
    }
    out.push_back('[');
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(sep, start);
        appendElement(text.substr(start, end == std::string_view::npos ? end : end - start), depth, out);
        if (end == std::string_view::npos) break;
        out.push_back(',');
        start = end + 1;
    }
    out.push_back(']');
}

void appendRecord(std::string_view text, std::string& out) {
    // Keys walk in ascending byte order; a key sent twice keeps its first value. The pairs are views
    // of the caller's text, sorted in a list kept for the next record; values are converted straight
    // into the output.
    thread_local std::vector<std::pair<std::string_view, std::string_view>> pairs;
    pairs.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        std::size_t bar = piece.find('|');
        if (bar != std::string_view::npos) {
            std::string_view value = piece.substr(bar + 1);
            pairs.emplace_back(piece.substr(0, bar), value.substr(0, value.find('|')));
        }
        start = end + 1;
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    pairs.erase(std::unique(pairs.begin(), pairs.end(),
                            [](const auto& left, const auto& right) { return left.first == right.first; }),
                pairs.end());
    bool named = false;
    for (const auto& pair : pairs) {
        if (!isDigitKey(pair.first)) {
            named = true;
            break;
        }
    }
    out.push_back(named ? '{' : '[');
    bool first = true;
    for (const auto& pair : pairs) {
        if (!first) out.push_back(',');
        first = false;
        if (!isDigitKey(pair.first)) {
            out.append(pair.first);
            out.push_back(':');
        }
        appendList(pair.second, 2, out);
    }
    out.push_back(named ? '}' : ']');
}

} // namespace

std::string reportTextToJsonString(std::string_view text, unsigned depth) {
    std::string out;
    reportTextToJsonInto(text, depth, out);
    return out;
}

void reportTextToJsonInto(std::string_view text, unsigned depth, std::string& out) {
    out.clear();
    if (depth == 0) {
        appendRecord(text, out);
    } else if (depth >= 2 && depth <= kReportDeepestDepth) {
        appendList(text, depth, out);
    } else {
        out.assign(text);
    }
}

KvString* reportTextToJson(const char* text, unsigned depth) {
    auto* result = new KvString(reportTextToJsonString(text ? text : "", depth));
    result->autorelease();
    return result;
}

} // namespace Korvane
