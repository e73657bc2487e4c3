// The role record.
#include "home/chooseItem.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"

namespace Korvane {

namespace {
// Gives null for a missing array, an index past the end or an element that is not a KvString, so
// callers need one check.
KvString* element(eng::Array* array, std::size_t index) {
    if (!array || index >= array->count()) return nullptr;
    return dynamic_cast<KvString*>(array->objectAtIndex(index));
}
int intAt(eng::Array* array, std::size_t index) {
    KvString* text = element(array, index);
    return text ? replyToInt(text->getCString()) : 0;
}
} // namespace

// Every field is overwritten, so a reused record keeps nothing old. ["7","Rok","2","1","500"]
// gives id 7, officer 2, vip 1 and gold 500.
void chooseItem::decode(const char* text) {
    eng::Array* values = KvJsonParser::readJsonArray(text ? text : "");
    id = intAt(values, 0);
    KvString* label = element(values, 1);
    name = label ? KvRCHelper::serverText(label->getCString()) : std::string();
    officer = intAt(values, 2);
    vip = intAt(values, 3);
    gold = intAt(values, 4);
}

} // namespace Korvane
