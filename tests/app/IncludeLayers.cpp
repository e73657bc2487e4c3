/*
 * Walks the headers and sources under a tree's engine/ and src/ folders and returns a finding for
 * each quoted include that breaks the layer order. checkIncludeLayers first parses the headers to
 * learn which of those in src/ define a class whose bases lead to Node, then gives both ends of an
 * include a Place and compares ranks. A refused edge is paired with advice text from seamFor, and
 * describe joins the parts into one line. Parsing is purely textual, with no preprocessor, so
 * classes are matched by name without their namespace.
 */
#include "IncludeLayers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Korvane {

namespace {

namespace fs = std::filesystem;

// The rank of a folder of src/ and, inside kv_base, its place: frame (with frame/net) below ui below model.
struct Place {
    std::string folder; // "frame", "frame/net", "ui", "model", "home", "battle", ..., "app"
    int rank = -1;      // 1 kv_base, 2 kv_home, 3 a feature, 4 app; -1 outside the table
    int baseOrder = 0;  // inside kv_base: 0 frame, 1 ui, 2 model
};

// Takes a path relative to src/ with forward slashes. A path without a slash, or with a top folder
// that is not listed, keeps rank -1, which exempts an edge between src/ files from the rules. For
// example "frame/net/KvHttpWait.h" gives folder "frame/net", rank 1 and baseOrder 0.
Place placeOf(const std::string& srcPath) {
    Place place;
    std::size_t slash = srcPath.find('/');
    if (slash == std::string::npos) return place;
    std::string top = srcPath.substr(0, slash);
    place.folder = top;
    if (top == "frame") {
        // frame and frame/net differ in folder but share rank and baseOrder, so includes between
        // them pass both ways while the closed list can still tell them apart.
        if (srcPath.compare(slash + 1, 4, "net/") == 0) place.folder = "frame/net";
        place.rank = 1;
        place.baseOrder = 0;
    } else if (top == "ui") {
        place.rank = 1;
        place.baseOrder = 1;
    } else if (top == "model") {
        place.rank = 1;
        place.baseOrder = 2;
    } else if (top == "home") {
        place.rank = 2;
    } else if (top == "battle" || top == "general" || top == "world" || top == "item" || top == "union" ||
               top == "quest") {
        place.rank = 3;
    } else if (top == "app") {
        place.rank = 4;
    }
    return place;
}

std::string stem(const std::string& path) {
    return fs::path(path).stem().string();
}

std::string seamsFileOf(const std::string& folder) {
    std::string name = folder;
    // "world" becomes "world/WorldSeams.cpp". The cast to unsigned char is needed because toupper
    // is undefined for negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return folder + "/" + name + "Seams.cpp";
}

// The closed list of upward includes inside kv_base, by component: the loading screen and the waiting
// box (ui, model), the request channel (ui layer and dialog, the shared reply blocks' models; its second
// waiting overlay, the ui layer), the chat
// monitor (its models, message tip, colour label, and the dialog it answers), node helpers (animation
// player), sound (settings).
bool onClosedList(const std::string& fromSrc, const std::string& includedSrc) {
    // A component is the folder plus the file name without extension, so a header and its source
    // share one entry: KvSound.h and KvSound.cpp both become "frame/KvSound".
    const std::string component = placeOf(fromSrc).folder + "/" + stem(fromSrc);
    const Place to = placeOf(includedSrc);
    // These two may include anything of ui and model; the caller asks only about edges with both
    // ends in kv_base.
    if (component == "frame/KvLoading" || component == "frame/KvWaiting") return true;
    if (component == "frame/net/KvHttpWait") return includedSrc == "ui/KvUILayer.h";
    if (component == "frame/net/KvHttpPost1") {
        return to.folder == "model" || includedSrc == "ui/KvUILayer.h" || includedSrc == "ui/KvDialog.h" ||
               includedSrc == "ui/KvDialogDelegate.h";
    }
    if (component == "frame/net/KvNetMonitor") {
        return to.folder == "model" || includedSrc == "ui/KvMessageTip.h" ||
               includedSrc == "ui/KvColorLabel.h" || includedSrc == "ui/KvDialog.h" ||
               includedSrc == "ui/KvDialogDelegate.h";
    }
    if (component == "frame/KvNodeHelper") return includedSrc == "ui/KvAnimationPlayer.h";
    if (component == "frame/KvSound") return includedSrc == "model/SetFile.h";
    return false;
}

// What a lower layer uses instead of naming what lives above it.
std::string seamFor(const Place& from, const std::string& includedSrc) {
    const Place to = placeOf(includedSrc);
    const std::string name = stem(includedSrc);
    // Keyed by file name without folder or extension. An entry wins over the general answers
    // below, whoever the including file is; only a header of src/app is answered earlier.
    static const std::map<std::string, std::string> known = {
        {"KvFirstScene",
         "KvHttpPost1::sessionLoss() for a lost session, home/KvHubSeams.h for the hub's routes"},
        {"KvQrLoginPanel", "KvJavaBridge::callbacks() (frame/KvJavaBridgeDelegate.h)"},
        {"KvSetPanel", "KvJavaBridge::callbacks() (frame/KvJavaBridgeDelegate.h)"},
        {"KvMarquee", "KvMarqueeSink::slot() (frame/KvMarqueeSink.h)"},
        {"Marquee", "KvMarqueeSink::slot() (frame/KvMarqueeSink.h)"},
        {"KvTributeScene",
         "KvPushHandlers::registry() by push type, or KvHubSeams::destinations() by loading tag"},
        {"KvTributePanel", "KvPushHandlers::registry() by push type (frame/net/KvPushHandlers.h)"},
        {"WorldScene",
         "KvPushHandlers::registry(), UserData::dailyResets() or home/KvHubSeams.h, filled from "
         "world/WorldSeams.cpp"},
    };
    std::string fill = "filled from " + seamsFileOf(to.folder);
    if (to.rank == 4)
        return "nothing includes src/app: start-up calls installSeams(), tests their folder's seams";
    auto found = known.find(name);
    if (found != known.end()) return found->second;
    // Has to stand before the general answer for rank 1 further down, which would advise a seam
    // filled from the included folder's ...Seams.cpp.
    if (from.rank == 1 && to.rank == 1) {
        return "a ...Delegate.h declared in " + from.folder +
               " and installed from above (the closed list of kv_base"
               " does not hold this edge)";
    }
    if (from.rank == 2) {
        return "home/KvHubSeams.h (destinations by loading tag, openers by Goto code, releases, entry "
               "checks), " +
               fill;
    }
    if (from.rank == 3) return "an interface (...Delegate.h) of " + to.folder + ", or a seam " + fill;
    if (from.rank == 1)
        return "an interface (...Delegate.h) declared in " + from.folder + " and implemented in " +
               to.folder + ", or a seam declared in " + from.folder + " (KvSeamSlot / KvSeamRegistry), " +
               fill;
    return "a seam declared in " + from.folder + " (KvSeamSlot / KvSeamRegistry), " + fill;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with comments blanked out; string and character literals are kept as they are.
std::string withoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"' || c == '\'') {
            std::size_t end = i + 1;
            // A backslash jumps over the character after it, so an escaped quote does not end the
            // literal. A newline does end it, which confines a lone apostrophe to its line. The
            // jump can carry end past the text, hence the min in the copy.
            while (end < text.size() && text[end] != c && text[end] != '\n')
                end += text[end] == '\\' ? 2 : 1;
            out.append(text, i, std::min(end + 1, text.size()) - i);
            i = end;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::size_t skipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

std::string wordAt(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    return text.substr(at, end - at);
}

// The classes and structs a text defines ("class X {" or "class X : bases {"), each with the last names
// of its bases.
std::vector<std::pair<std::string, std::vector<std::string>>> definitions(const std::string& text) {
    // Looks closer at each whole word that is class or struct. Forward declarations and template
    // parameters ("class T>") are followed by neither a brace nor a base list and are dropped.
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isWordChar(text[at]) || (at > 0 && isWordChar(text[at - 1]))) continue;
        std::string keyword = wordAt(text, at);
        if (keyword != "class" && keyword != "struct") {
            at += keyword.size();
            continue;
        }
        std::size_t next = skipSpace(text, at + keyword.size());
        std::string name = wordAt(text, next);
        if (name.empty()) continue;
        next = skipSpace(text, next + name.size());
        if (wordAt(text, next) == "final") next = skipSpace(text, next + 5);
        std::vector<std::string> bases;
        // A single colon opens the base list; a double one belongs to a qualified name such as
        // "class A::B", which is not recorded.
        if (next < text.size() && text[next] == ':' && (next + 1 >= text.size() || text[next + 1] != ':')) {
            // The list may span lines. Whichever of the two characters comes first decides: a
            // brace means a definition, a semicolon only a declaration such as "enum class E :
            // int;".
            std::size_t end = text.find_first_of("{;", next);
            if (end == std::string::npos || text[end] != '{') continue;
            std::stringstream list(text.substr(next + 1, end - next - 1));
            std::string base;
            while (std::getline(list, base, ',')) {
                // Reduces an entry to a bare name: template arguments go first, then access words,
                // then the namespace, so "public eng::Layer" ends as "Layer".
                base = base.substr(0, base.find('<'));
                std::string last;
                std::stringstream words(base);
                for (std::string word; words >> word;)
                    last = word;
                std::size_t colon = last.find_last_of(':');
                if (colon != std::string::npos) last = last.substr(colon + 1);
                if (!last.empty()) bases.push_back(last);
            }
        } else if (next >= text.size() || text[next] != '{') {
            continue;
        }
        out.emplace_back(name, bases);
    }
    return out;
}

// Every class and struct defined in the tree's headers with the last names of its bases.
std::map<std::string, std::vector<std::string>> classBases(const std::vector<fs::path>& headers) {
    std::map<std::string, std::vector<std::string>> bases;
    for (const fs::path& header : headers) {
        for (auto& definition : definitions(withoutComments(readFile(header)))) {
            // Names carry no namespace, so classes of the same name in different headers pool
            // their bases in one entry.
            std::vector<std::string>& list = bases[definition.first];
            list.insert(list.end(), definition.second.begin(), definition.second.end());
        }
    }
    return bases;
}

// Follows base names depth first until one is "Node"; a name that no header defines ends its
// branch. The set seen serves the whole search, so a diamond is walked once and a cycle of names
// cannot recurse for ever. A chain such as WorldMap, KvHubScreen, KvUILayer, Layer, Node returns
// true.
bool reachesNode(const std::string& name, const std::map<std::string, std::vector<std::string>>& bases,
                 std::set<std::string>& seen) {
    if (name == "Node") return true;
    if (!seen.insert(name).second) return false;
    auto found = bases.find(name);
    if (found == bases.end()) return false;
    for (const std::string& base : found->second) {
        if (reachesNode(base, bases, seen)) return true;
    }
    return false;
}

// The src/ headers that define a screen.
std::set<std::string> screens(const fs::path& root, const std::vector<fs::path>& headers) {
    // The map needs the engine/ headers as well, because the chain from a src/ class to Node runs
    // through them.
    auto bases = classBases(headers);
    std::set<std::string> out;
    const fs::path src = root / "src";
    for (const fs::path& header : headers) {
        std::string relative = header.lexically_relative(src).generic_string();
        // Relative to src/, an engine header reads "../engine/Node.h" and is left out. A kept path
        // such as "home/KvHubScreen.h" has the form in which includes are written, so the set can
        // be searched with an include's text.
        if (relative.empty() || relative.compare(0, 2, "..") == 0) continue;
        for (auto& definition : definitions(withoutComments(readFile(header)))) {
            // Must be fresh for each class: a name visited in an earlier search would be cut off
            // at once.
            std::set<std::string> seen;
            if (reachesNode(definition.first, bases, seen)) {
                out.insert(relative);
                break;
            }
        }
    }
    return out;
}

// The path of a line's #include "...", or "" for any other line.
std::string quotedInclude(const std::string& line) {
    std::size_t at = skipSpace(line, 0);
    if (at >= line.size() || line[at] != '#') return std::string();
    at = skipSpace(line, at + 1);
    if (wordAt(line, at) != "include") return std::string();
    at = skipSpace(line, at + 7);
    if (at >= line.size() || line[at] != '"') return std::string();
    std::size_t end = line.find('"', at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A tree without this folder gives an empty list instead of an exception. File order is
    // whatever the directory iterator yields, and the findings follow it.
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
            files.push_back(path);
    }
    return files;
}

} // namespace

std::vector<IncludeFinding> checkIncludeLayers(const std::string& rootText) {
    const fs::path root(rootText);
    const fs::path src = root / "src";
    std::vector<fs::path> files = sourcesUnder(root / "engine");
    std::vector<fs::path> srcFiles = sourcesUnder(src);
    files.insert(files.end(), srcFiles.begin(), srcFiles.end());
    std::vector<fs::path> headers;
    for (const fs::path& file : files) {
        if (file.extension() == ".h") headers.push_back(file);
    }
    const std::set<std::string> screenHeaders = screens(root, headers);

    std::vector<IncludeFinding> findings;
    for (const fs::path& file : files) {
        const std::string relative = file.lexically_relative(root).generic_string();
        const bool inEngine = relative.compare(0, 7, "engine/") == 0;
        // An engine file gets an empty src path and so rank -1; it is judged by inEngine alone,
        // before ranks are compared.
        const std::string fromSrc = inEngine ? std::string() : file.lexically_relative(src).generic_string();
        const Place from = placeOf(fromSrc);
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string included = quotedInclude(line);
            if (included.empty()) continue;
            if (included.compare(0, 7, "engine/") == 0) continue;
            std::error_code error;
            if (!fs::exists(src / included, error)) continue; // the standard library, third parties, tests
            auto report = [&](const std::string& rule) {
                findings.push_back({relative, number, included, rule, seamFor(from, included)});
            };
            if (inEngine) {
                report("engine/ knows nothing of src/");
                continue;
            }
            const Place to = placeOf(included);
            if (from.folder == to.folder || to.rank < 0 || from.rank < 0) continue;
            // Has to come before the comparison of ranks, which would let home and the features
            // include a header of src/app that defines no screen.
            if (to.rank == 4 && from.rank != 4) {
                report("nothing includes src/app");
                continue;
            }
            if (from.rank == 1 && to.rank == 1) {
                // Only a step up counts: frame to model goes from 0 to 2 and needs the closed
                // list, model to ui goes from 2 to 1 and passes.
                if (to.baseOrder > from.baseOrder && !onClosedList(fromSrc, included))
                    report("upward inside kv_base, not on its closed list");
                continue;
            }
            const bool above = to.rank > from.rank;
            // Equal ranks in different folders can only be two features here: kv_base is already
            // dealt with, and home and app are one folder each.
            const bool sibling = to.rank == from.rank && from.rank == 3;
            if (!above && !sibling) continue;
            // An interface the base layer calls up through lives in the base layer itself, so nothing
            // of kv_base names a header above it, not even an interface a higher folder implements.
            if (from.rank == 1 && from.baseOrder < 2) {
                report(from.folder + "/ includes nothing above kv_base");
            } else if (screenHeaders.count(included)) {
                // Reached by model, home and the features. For home and the features this is the
                // last test, so a header above or beside them that defines no screen, such as a
                // record or an interface, passes.
                report(sibling ? "a screen of a sibling feature" : "a screen of a higher rank");
            } else if (from.rank == 1) {
                // What is left for model/ is a header above it without a screen; it is refused
                // too, just under another rule text.
                report(from.folder + "/ includes nothing above kv_base");
            }
        }
    }
    return findings;
}

std::string describe(const IncludeFinding& finding) {
    return finding.file + ":" + std::to_string(finding.line) + ": includes \"" + finding.included + "\" (" +
           finding.rule + "); use " + finding.seam;
}

} // namespace Korvane
