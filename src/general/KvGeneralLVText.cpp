/*
 * Holds the text dictionary in one static reference; loading drops the old dictionary before
 * reading, so a failed load or a null path leaves none and returns false.
 */
#include "general/KvGeneralLVText.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"

namespace Korvane {

eng::Dictionary* KvGeneralLVText::s_pText = nullptr;

bool KvGeneralLVText::loadTextFile(const char* path) {
    eng::clearRef(s_pText);
    eng::Dictionary* text = path ? KvJsonParser::jsonObjectFromFile(path) : nullptr;
    if (!text) {
        eng::logWarning("KvGeneralLVText", "%s cannot be read as a JSON object", path ? path : "(no name)");
        return false;
    }
    eng::setRef(s_pText, text);
    return true;
}

} // namespace Korvane
