// Reading the members of a parsed reply object (values are KvString texts). A member that is absent,
// or whose text holds no number, leaves the caller's value as it was. Main thread only.
#pragma once

#include <string>

namespace eng {
class Array;
class Dictionary;
class Ref;
} // namespace eng

namespace Korvane {

class KvString;

// The member's string object, or null when absent or not a text.
KvString* replyMember(const eng::Dictionary* dict, const char* key);
// True and out set when the member holds a number (leading digits as atoi reads them, clamped to
// the int range); false and out untouched otherwise.
bool replyInt(const eng::Dictionary* dict, const char* key, int& out);
// atoi-like reading that never leaves the int range: the text's leading number, 0 without one.
int replyToInt(const char* text);
// True and out set when the member is present.
bool replyText(const eng::Dictionary* dict, const char* key, std::string& out);
// The member parsed again as an object; null when absent.
eng::Dictionary* replyObject(const eng::Dictionary* dict, const char* key);
// The member parsed again as an array of texts; null when absent or not a list.
eng::Array* replyArray(const eng::Dictionary* dict, const char* key);
// One element of such an array parsed as an object; null when it is not a text.
eng::Dictionary* replyElementObject(eng::Ref* element);
// True when the value is a text whose first non-blank character opens an object; lists that must
// hold objects skip anything else instead of reading it as an empty one.
bool replyIsObjectText(const eng::Ref* value);

} // namespace Korvane
