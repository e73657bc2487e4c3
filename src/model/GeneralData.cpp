// Decoding one general of a "General|upGenerals" block.
#include "model/GeneralData.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <string>

namespace Korvane {

namespace {

// Decodes one general from a reply in which any key may be missing. Plain numbers go through one
// helper that leaves a field and its flag untouched when the key is absent, while the packed text
// columns are split in place. Because absent keys change nothing, a reused record must go through
// init() before decode(), or flags from an earlier reply survive.
void readInt(const eng::Dictionary* object, const char* key, GeneralData::Field<int>& field) {
    const KvString* text = replyMember(object, key);
    if (!text) return;
    field.present = true;
    field.value = replyToInt(text->getCString());
}

} // namespace

void GeneralData::init() {
    *this = GeneralData();
}

void GeneralData::decode(const eng::Dictionary* object) {
    readInt(object, "g_id", g_id);
    readInt(object, "status", status);
    readInt(object, "c_id", c_id);
    readInt(object, "lv", lv);
    readInt(object, "exp", exp);
    readInt(object, "command", command);
    readInt(object, "buy_c", buy_c);
    readInt(object, "takeo", takeo);
    readInt(object, "buy_t", buy_t);
    readInt(object, "strategy", strategy);
    readInt(object, "buy_s", buy_s);
    readInt(object, "life", life);

    if (const KvString* text = replyMember(object, "buy_info")) {
        Field<int>* values[3] = {&buy_info_1, &buy_info_2, &buy_info_3};
        const std::string s = text->getCString();
        std::vector<std::string> parts;
        // "0" means no pending values, so parts stays empty and all three fields become
        // kNoBuyInfo. That keeps "none" distinct from a real value of 0.
        if (s != "0" && !s.empty()) spliteStr(s.c_str(), parts, '|');
        for (int i = 0; i < 3; ++i) {
            values[i]->present = true;
            if (parts.empty()) {
                values[i]->value = kNoBuyInfo;
            } else {
                // A short list is padded with 0: "5|-3" gives 5, -3 and 0.
                values[i]->value = i < static_cast<int>(parts.size()) ? replyToInt(parts[i].c_str()) : 0;
            }
        }
    }

    if (const KvString* text = replyMember(object, "talent")) {
        // The flag is set even for "0", so a present but empty list means the general has no
        // talents, while an absent key says nothing about them.
        talent.present = true;
        talent.value.clear();
        const std::string s = text->getCString();
        if (s != "0" && !s.empty()) {
            std::vector<std::string> parts;
            spliteStr(s.c_str(), parts, ',');
            for (const std::string& p : parts)
                talent.value.push_back(replyToInt(p.c_str()));
        }
    }

    readInt(object, "arm", arm);
    readInt(object, "armor", armor);
    readInt(object, "helmet", helmet);
    readInt(object, "treasure", treasure);
    readInt(object, "shield", shield);
    readInt(object, "mounts", mounts);

    if (const KvString* text = replyMember(object, "tactical")) {
        // The text describes all six slots at once, so they are zeroed first and a slot it doesn't
        // name ends up empty.
        for (Field<int>& slot : tactical) {
            slot.present = true;
            slot.value = 0;
        }
        const std::string s = text->getCString();
        if (s != "0") {
            std::vector<std::string> parts;
            spliteStr(s.c_str(), parts, '|');
            for (const std::string& p : parts) {
                std::vector<std::string> pair;
                spliteStr(p.c_str(), pair, ':');
                if (pair.empty()) continue;
                const int slot = replyToInt(pair[0].c_str());
                // A slot outside the six would write past the table.
                if (slot < 1 || slot > 6) continue;
                // Slots count from 1 in the text and from 0 in the array: "2:15|7:3" puts 15 into
                // tactical[1] and skips slot 7. A part without ':' clears its slot.
                tactical[slot - 1].value = pair.size() > 1 ? replyToInt(pair[1].c_str()) : 0;
            }
        }
    }

    readInt(object, "inherit", inherit);
    readInt(object, "heritage", heritage);
}

} // namespace Korvane
