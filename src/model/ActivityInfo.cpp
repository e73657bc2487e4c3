// The event record.
#include "model/ActivityInfo.h"

#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Korvane {

namespace {

// Where an item's numbers sit in a value group, counted from 1; extra 0 means none.
struct ItemFields {
    std::size_t type;
    std::size_t id;
    std::size_t count;
    std::size_t extra;
};

enum class ValueKind { Ignored, Text, Items, TextOrItems };

// Sets fields only for the kinds that can hold items. For Ignored and Text the caller's zeroed
// positions stay, and readValue returns before using them.
ValueKind kindOf(int type, ItemFields& fields) {
    switch (type) {
    case 9:
    case 11:
    case 16:
    case 17:
        return ValueKind::Ignored;
    case 18:
    case 24:
        return ValueKind::Text;
    case 19:
    case 20:
        // For types 19 and 20 the group "7:300:1:4:1001:2" gives type 4, id 1001, count 2 and
        // extra 300.
        fields = {4, 5, 6, 2};
        return ValueKind::Items;
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
        fields = {3, 4, 5, 1};
        return ValueKind::Items;
    case 39:
        fields = {3, 4, 5, 2};
        return ValueKind::Items;
    default:
        fields = {1, 2, 3, 0};
        return ValueKind::TextOrItems;
    }
}

// Position 0 stands for a number the format does not have and gives 0. Other positions must not
// exceed the number of parts, which readValue checks before calling.
int field(const std::vector<std::string>& parts, std::size_t position) {
    return position == 0 ? 0 : replyToInt(parts[position - 1].c_str());
}

} // namespace

ActivityInfo* ActivityInfo::create() {
    auto* info = new ActivityInfo();
    info->autorelease();
    return info;
}

void ActivityInfo::read(const eng::Dictionary* entry) {
    // The type must be read before the value, because readValue chooses the format by it.
    replyInt(entry, "a_id", type);
    std::string text;
    if (replyText(entry, "name", text)) name = KvRCHelper::serverText(text);
    if (replyText(entry, "content", text)) content = KvRCHelper::serverText(text);
    if (replyText(entry, "pic", text)) pic = KvRCHelper::serverText(text);
    replyInt(entry, "start_time", startTime);
    replyInt(entry, "end_time", endTime);
    std::string raw;
    if (replyText(entry, "value", raw)) readValue(raw);
}

void ActivityInfo::readValue(const std::string& text) {
    ItemFields fields{};
    ValueKind kind = kindOf(type, fields);
    if (kind == ValueKind::Ignored) return;
    // For the types without a case of their own, a colon decides: "5:20:3" is read as an item,
    // while a text with no colon is stored whole.
    if (kind == ValueKind::Text || (kind == ValueKind::TextOrItems && text.find(':') == std::string::npos)) {
        value = text;
        return;
    }
    // The highest position used is the number of fields a group must have: 6 for type 19, 5 for
    // type 30, 3 for the default format. Further fields are allowed and not read.
    const std::size_t needed = std::max({fields.type, fields.id, fields.count, fields.extra});
    std::vector<std::string> groups;
    spliteStr(text.c_str(), groups, '|');
    for (const std::string& group : groups) {
        if (group.empty()) continue;
        std::vector<std::string> parts;
        spliteStr(group.c_str(), parts, ':');
        // A short group is dropped with a warning, and the groups after it are still read.
        if (parts.size() < needed) {
            eng::logWarning("ActivityInfo", "event %d: reward group \"%s\" is short", type, group.c_str());
            continue;
        }
        ItemInfo item;
        item.type = field(parts, fields.type);
        item.id = field(parts, fields.id);
        item.num = field(parts, fields.count);
        item.extra = field(parts, fields.extra);
        items.push_back(item);
    }
}

// Unlike read, this stores the value text unparsed for every type and leaves items empty.
void ActivityInfo::readListEntry(const eng::Dictionary* entry) {
    replyInt(entry, "id", id);
    replyInt(entry, "g_id", g_id);
    replyInt(entry, "a_id", type);
    std::string text;
    if (replyText(entry, "name", text)) name = KvRCHelper::utf8ToChinaString(text.c_str());
    if (replyText(entry, "content", text)) content = KvRCHelper::utf8ToChinaString(text.c_str());
    replyText(entry, "pic", pic);
    replyText(entry, "value", value);
    replyInt(entry, "start_time", startTime);
    replyInt(entry, "end_time", endTime);
}

} // namespace Korvane
