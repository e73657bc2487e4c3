// Decoding of the war props' grid texts.
#include "world/PropReplies.h"

#include "world/WorldReplyReader.h"

#include "model/ReplyValue.h"

namespace Korvane {

// Turns grid texts into PropData values; both reply decoders read a number, then replace props
// with what decodePropGrids makes of their text. Only a second field of 1 means used: "12:1|7:0"
// gives prop 12 used and prop 7 unused.
std::vector<PropData> decodePropGrids(const std::string& text) {
    std::vector<PropData> grids;
    for (const auto& item : WorldReplyReader::pairs(text, "WorldUI", "prop grid")) {
        PropData grid;
        grid.id = replyToInt(item.first.c_str());
        grid.used = replyToInt(item.second.c_str()) == 1;
        grids.push_back(grid);
    }
    return grids;
}

void RspGetUserProps::decode(const eng::Dictionary* dict) {
    replyInt(dict, "gridNum", gridNum);
    std::string text;
    replyText(dict, "propsIds", text);
    props = decodePropGrids(text);
}

void RspBuyGrid::decode(const eng::Dictionary* dict) {
    replyInt(dict, "is_ok", is_ok);
    std::string text;
    replyText(dict, "props_ids", text);
    props = decodePropGrids(text);
}

} // namespace Korvane
