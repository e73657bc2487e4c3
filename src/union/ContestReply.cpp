// Reply reading and text filling shared by the contest screens.
#include "union/ContestReply.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"
#include "union/UnionUi.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

// Turns parsed replies into plain values for the screens and keeps no state between calls. The
// loops over a list test the array itself, so a missing one gives no callbacks or an empty vector.
// A bad element costs only itself: it is logged under the caller's tag and the walk goes on.
eng::Dictionary* ContestReply::member(const eng::Dictionary* reply, const std::string& name) {
    return UnionUi::member(reply, name.c_str());
}

void ContestReply::objects(const eng::Dictionary* dict, const char* key, const char* tag,
                           const std::function<void(const eng::Dictionary*)>& each) {
    eng::Array* entries = replyArray(dict, key);
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        eng::Ref* element = entries->objectAtIndex(i);
        eng::Dictionary* entry = replyIsObjectText(element) ? replyElementObject(element) : nullptr;
        if (!entry) {
            eng::logWarning(tag, "\"%s\" entry %zu is not an object: skipped", key, i);
            continue;
        }
        each(entry);
    }
}

std::vector<ItemInfo> ContestReply::items(const eng::Dictionary* dict, const char* key, const char* tag) {
    std::vector<ItemInfo> out;
    eng::Array* list = replyArray(dict, key);
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        auto* text = dynamic_cast<KvString*>(list->objectAtIndex(i));
        // Each item arrives as a text that holds its own JSON array, so it is parsed a second
        // time. An element that is no text leaves the numbers empty and is dropped by the size
        // check below.
        eng::Array* parts = text ? KvJsonParser::readJsonArray(text) : nullptr;
        std::vector<int> numbers;
        for (std::size_t k = 0; parts && k < parts->count(); ++k) {
            auto* part = dynamic_cast<KvString*>(parts->objectAtIndex(k));
            // A part that is no text still takes its place as 0, so the numbers after it keep
            // their positions.
            numbers.push_back(part ? replyToInt(part->getCString()) : 0);
        }
        if (numbers.size() < 3) {
            eng::logWarning(tag, "\"%s\" item %zu has %zu of its 3 numbers: skipped", key, i, numbers.size());
            continue;
        }
        ItemInfo item;
        item.type = numbers[0];
        item.id = numbers[1];
        item.num = numbers[2];
        out.push_back(item);
    }
    return out;
}

int ContestReply::number(const eng::Dictionary* dict, const char* key) {
    int value = 0;
    replyInt(dict, key, value);
    return value;
}

std::string ContestReply::name(const eng::Dictionary* dict, const char* key) {
    std::string text;
    return replyText(dict, key, text) ? KvRCHelper::serverText(text) : std::string();
}

// Scans the format once and never rescans inserted values, so a '%' inside a name stays harmless.
// "%s: %d%%" with "Ann" and "5" gives "Ann: 5%%". Placeholders left over when the values run out
// are copied as they stand.
std::string ContestReply::fill(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd') &&
            next < values.size()) {
            out += values[next++];
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

void ContestReply::badData() {
    UnionUi::badData();
}

} // namespace Korvane
