// A soul's quality steps, read by bound soul id and level.
#include "model/KvSoulInfo.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <vector>

namespace Korvane {

void KvSoulInfo::setLv(int level) {
    lv = static_cast<std::uint8_t>(level);
    quality = 0;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    if (KvDBReader* r = db->executeReader("select quality,up_max_lv from soldier_soul_prop where up_id=? and "
                                          "up_max_lv<=? order by up_max_lv desc limit 1",
                                          {KvDatabase::Value(id()), KvDatabase::Value(level)})) {
        if (r->next()) {
            quality = static_cast<std::uint8_t>(r->getInt("quality"));
            up_max_lv = static_cast<std::uint8_t>(r->getInt("up_max_lv"));
        }
    }
    if (level < max_lv) {
        if (KvDBReader* r = db->executeReader(
                "select get_s_id,up_max_lv from soldier_soul_prop where up_id=? and quality=?",
                {KvDatabase::Value(id()), KvDatabase::Value(quality + 1)})) {
            if (r->next()) {
                std::vector<std::string> parts;
                spliteStr(r->getCString("get_s_id"), parts, '|');
                // An empty source leaves no material stage rather than reading past the parts.
                next_get_s_id = parts.empty() ? 0 : static_cast<std::uint16_t>(replyToInt(parts[0].c_str()));
                next_get_s_num =
                    parts.size() > 1 ? static_cast<std::uint32_t>(replyToInt(parts[1].c_str())) : 0;
                next_up_max_lv = static_cast<std::uint8_t>(r->getInt("up_max_lv"));
            }
        }
    }
    db->close();
}

} // namespace Korvane
