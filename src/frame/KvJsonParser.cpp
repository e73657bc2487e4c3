// The reader's entry points: a look-up for texts it handed out, the one-scan document for texts in
// the plain form, the shallow scans for everything else. Results are autoreleased.
#include "frame/KvJsonParser.h"

#include "frame/KvJsonDocument.h"
#include "frame/KvJsonScan.h"
#include "frame/KvRCHelper.h"

#include "engine/FileUtils.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace Korvane {

namespace {

using Kind = KvJsonDocument::Kind;

} // namespace

void KvJsonParser::prescan(KvString* text) {
    // The pre-scan may trim the string or swap in a new buffer, so a pointer or length taken from
    // it earlier must not be used afterwards.
    KvJsonScan::prescan(text->m_text);
}

// Each entry first asks whether the text is one handed out (or read whole) earlier in this frame:
// then its document gives the result without a scan. Otherwise a text in the plain form is read in
// one scan into a document; anything else goes through the shallow scans.
eng::Dictionary* KvJsonParser::readJsonObject(KvString* text) {
    eng::Dictionary* result = eng::Dictionary::create();
    if (!text) return result;
    if (const KvJsonDocument::Found found =
            KvJsonDocument::find(text->getCString(), text->length(), Kind::Object)) {
        // The find had to see the bytes as given. The string is still rewritten on a hit, so the
        // caller is left with the same text as after a full read.
        if (found.raw) prescan(text);
        found.document->fillObject(found.node, result);
        return result;
    }
    prescan(text);
    const char* s = text->getCString();
    const std::size_t n = text->m_text.size();
    // The string already holds its pre-scanned text, so the same view serves as text and as raw. A
    // refused text leaves result untouched, and the shallow scan starts from an empty dictionary.
    if (!KvJsonDocument::readObject(s, n, s, n, result)) KvJsonScan::scanObject(s, n, result);
    return result;
}

eng::Dictionary* KvJsonParser::readJsonObject(const char* text) {
    eng::Dictionary* result = eng::Dictionary::create();
    if (!text) return result;
    const std::size_t rawLength = std::strlen(text);
    if (const KvJsonDocument::Found found = KvJsonDocument::find(text, rawLength, Kind::Object)) {
        found.document->fillObject(found.node, result);
        return result;
    }
    const char* s = text;
    std::size_t n = rawLength;
    // The caller's bytes stay unchanged: s and n move to a trimmed view, or to the thread's
    // scratch when something had to be rewritten. Two blanks, {"a":1} and one blank go from length
    // 10 to 7. A view into the scratch holds only until the next pre-scan on this thread.
    KvJsonScan::prescanView(s, n, KvJsonScan::scratchText());
    if (!KvJsonDocument::readObject(s, n, text, rawLength, result)) KvJsonScan::scanObject(s, n, result);
    return result;
}

eng::Array* KvJsonParser::readJsonArray(KvString* text) {
    if (!text) return eng::Array::create();
    if (const KvJsonDocument::Found found =
            KvJsonDocument::find(text->getCString(), text->length(), Kind::Array)) {
        if (found.raw) prescan(text);
        return found.document->makeArray(found.node);
    }
    prescan(text);
    const char* s = text->getCString();
    const std::size_t n = text->m_text.size();
    if (eng::Array* result = KvJsonDocument::readArray(s, n, s, n)) return result;
    eng::Array* result = eng::Array::create();
    // An element without a single byte is dropped here, so [1,,2] gives the two texts 1 and 2.
    KvJsonScan::scanArray(s, n, result);
    return result;
}

eng::Array* KvJsonParser::readJsonArray(const char* text) {
    if (!text) return eng::Array::create();
    const std::size_t rawLength = std::strlen(text);
    if (const KvJsonDocument::Found found = KvJsonDocument::find(text, rawLength, Kind::Array))
        return found.document->makeArray(found.node);
    const char* s = text;
    std::size_t n = rawLength;
    KvJsonScan::prescanView(s, n, KvJsonScan::scratchText());
    if (eng::Array* result = KvJsonDocument::readArray(s, n, text, rawLength)) return result;
    eng::Array* result = eng::Array::create();
    KvJsonScan::scanArray(s, n, result);
    return result;
}

void KvJsonParser::readJsonArray(const char* text, KvJsonTexts& out) {
    // Cleared before text is looked at, so null leaves an empty list, and text must not point into
    // out.
    out.clear();
    if (!text) return;
    std::size_t n = std::strlen(text);
    if (const KvJsonDocument::Found found = KvJsonDocument::find(text, n, Kind::Array)) {
        found.document->fillTexts(found.node, out);
        return;
    }
    // A miss goes straight to the shallow scan and builds no document, so this read leaves nothing
    // for a later look-up. That is why the raw pointer and length can be overwritten.
    KvJsonScan::prescanView(text, n, KvJsonScan::scratchText());
    KvJsonScan::scanArray(text, n, out);
}

eng::Array* KvJsonParser::readJsonObjectArray(KvString* text) {
    eng::Array* elements = readJsonArray(text);
    eng::Array* result = eng::Array::createWithCapacity(elements->count());
    // Dictionaries keep the order and count of the element texts: [1,{"a":2}] gives an empty one,
    // then one with a. The cast holds because the array reader puts in nothing but KvString.
    for (eng::Ref* element : *elements)
        result->addObject(readJsonObject(static_cast<KvString*>(element)));
    return result;
}

// Null means a refused name or an unreadable file; text that was read but is malformed still gives
// a dictionary, perhaps empty.
eng::Dictionary* KvJsonParser::jsonObjectFromFile(const char* name) {
    if (!KvRCHelper::isSafeResourceName(name)) return nullptr;
    const char* text = KvRCHelper::readText(eng::FileUtils::instance()->fullPathForFilename(name).c_str());
    return text ? readJsonObject(text) : nullptr;
}

eng::Array* KvJsonParser::jsonArrayFromFile(const char* name) {
    if (!KvRCHelper::isSafeResourceName(name)) return nullptr;
    const char* text = KvRCHelper::readText(eng::FileUtils::instance()->fullPathForFilename(name).c_str());
    return text ? readJsonArray(text) : nullptr;
}

eng::Dictionary* KvJsonParser::jsonObjectFromAbsolutePath(const char* path) {
    // The path goes to the read as it stands, without the file search, so a relative or empty one
    // gives null.
    if (!path || path[0] != '/') return nullptr;
    const char* text = KvRCHelper::readText(path);
    return text ? readJsonObject(text) : nullptr;
}

int KvJsonParser::getJsonIntValue(const eng::Dictionary* dict, const char* key, int def) {
    if (!dict || !key) return def;
    auto* value = static_cast<KvString*>(dict->objectForKey(key));
    if (!value) return def;
    // A present member never falls back to def: "12abc" gives 12, and an empty or non-numeric text
    // gives 0.
    return std::atoi(value->getCString());
}

} // namespace Korvane
