// Turns the game server's compact nested report text (key|value records, lists split by a different
// separator at each depth) into JSON text that KvJsonParser reads. Never fails: any text gives some
// JSON text, and the recursion is bounded by the eight separator depths. Main thread.
#pragma once

#include <string>
#include <string_view>

namespace Korvane {

class KvString;

// Separators by depth: ':' between records' pairs, '|' between key and value, then the list depths.
constexpr const char* kReportSeparators = ":|,&*^#;";
constexpr unsigned kReportDeepestDepth = 7;

// Depth 0 converts a record; depths 2 to 7 convert a list. Any other depth gives the text unchanged.
// The result is autoreleased.
KvString* reportTextToJson(const char* text, unsigned depth);

// The same conversion into a standard string, for callers that keep no engine object.
std::string reportTextToJsonString(std::string_view text, unsigned depth);
// The same conversion into out, replacing what it held and keeping its room (text must not lie in out).
void reportTextToJsonInto(std::string_view text, unsigned depth, std::string& out);

} // namespace Korvane
