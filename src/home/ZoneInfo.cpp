// The zone record.
#include "home/ZoneInfo.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"
#include "model/SetFile.h"

namespace Korvane {

// Null text is parsed as empty text. The id goes through an int and keeps its low 16 bits, so
// 65537 would become 1.
void ZoneInfo::read(const char* text) {
    eng::Dictionary* entry = KvJsonParser::readJsonObject(text ? text : "");
    int number = 0;
    replyInt(entry, "id", number);
    id = static_cast<std::uint16_t>(number);
    std::string raw;
    // The name changes just when the entry has one, after conversion by serverText.
    if (replyText(entry, "name", raw)) {
        name = KvRCHelper::serverText(raw);
    }
    replyText(entry, "url", address);
    replyInt(entry, "status", status);
}

// save() follows the three assignments so that the new zone is stored as a whole.
void ZoneInfo::store() const {
    SetFile* settings = SetFile::instance();
    settings->zoneid = id;
    settings->zonename = name;
    settings->domin = address;
    settings->save();
}

} // namespace Korvane
