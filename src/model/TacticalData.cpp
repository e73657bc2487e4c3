// Decoding one tactic of a "Tactical|upItemsInfo" block.
#include "model/TacticalData.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

// Turns one reply entry into plain fields, then hands its attribute text to decodeEffect, which
// splits it into effects. Status is true only for the number 1.
void TacticalData::decode(const eng::Dictionary* object) {
    replyInt(object, "id", id);
    replyInt(object, "t_id", t_id);
    replyInt(object, "lv", lv);
    int flag = 0;
    if (replyInt(object, "status", flag)) status = flag == 1;
    replyInt(object, "g_id", g_id);
    replyInt(object, "exp", exp);
    replyInt(object, "up_exp", up_exp);
    std::string attribute;
    if (replyText(object, "attribute", attribute)) decodeEffect(attribute);
}

void TacticalData::decodeEffect(const std::string& text) {
    // Returns before the clear, so these two texts leave the list untouched.
    if (text.empty() || text == "0") return;
    effects.clear();
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, '|');
    for (const std::string& p : parts) {
        std::vector<std::string> pair;
        spliteStr(p.c_str(), pair, ':');
        if (pair.empty()) continue;
        TacticalEffect effect;
        effect.effectId = replyToInt(pair[0].c_str());
        // A part without a value still counts, with 0: "12:30|7" gives effect 12 with 30 and
        // effect 7 with 0.
        effect.value = pair.size() > 1 ? replyToInt(pair[1].c_str()) : 0;
        effects.push_back(effect);
    }
}

} // namespace Korvane
