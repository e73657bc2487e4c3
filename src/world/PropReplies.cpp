// Decoding of the war props' grid texts.
#include "world/PropReplies.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Log.h"

namespace Korvane {

std::vector<PropData> decodePropGrids(const std::string& text) {
    std::vector<PropData> grids;
    std::vector<std::string> items;
    spliteStr(text.c_str(), items, '|');
    for (const std::string& item : items) {
        std::vector<std::string> parts;
        spliteStr(item.c_str(), parts, ':');
        // An empty text holds no grid; a half item would make a phantom grid.
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
            if (!item.empty()) eng::logWarning("WorldUI", "prop grid \"%s\" skipped", item.c_str());
            continue;
        }
        PropData grid;
        grid.id = replyToInt(parts[0].c_str());
        grid.used = replyToInt(parts[1].c_str()) == 1;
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
