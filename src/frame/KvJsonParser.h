// The game's shallow JSON reader: an object becomes a dictionary (sorted by key) of KvString values
// holding each member's raw text; nested objects and arrays stay text for the caller to parse again,
// and parsing one again within the frame is a look-up in the first read's scan, not a new scan.
// It never fails loudly: bad input gives fewer members or none. Results are autoreleased.
#pragma once

#include "frame/KvJsonTexts.h"
#include "frame/KvString.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"

namespace Korvane {

class KvJsonParser {
public:
    // Rewrites text in place (escapes become placeholders), so pass a string you no longer need.
    // Never null.
    static eng::Dictionary* readJsonObject(KvString* text);
    static eng::Dictionary* readJsonObject(const char* text);
    // Array of KvString; never null.
    static eng::Array* readJsonArray(KvString* text);
    static eng::Array* readJsonArray(const char* text);
    // The same element texts into a reusable list instead of new string objects.
    static void readJsonArray(const char* text, KvJsonTexts& out);
    // Array of dictionaries; an element that is not an object gives an empty one.
    static eng::Array* readJsonObjectArray(KvString* text);

    // Resolved through the file search (downloaded resources first); null when unreadable.
    static eng::Dictionary* jsonObjectFromFile(const char* name);
    static eng::Array* jsonArrayFromFile(const char* name);
    static eng::Dictionary* jsonObjectFromAbsolutePath(const char* path);

    // atoi of the member's text, def when the key is absent.
    static int getJsonIntValue(const eng::Dictionary* dict, const char* key, int def);

private:
    static void prescan(KvString* text);
};

} // namespace Korvane
