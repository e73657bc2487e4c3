// Splitting the quest sheet's lists.
#include "model/MainErrandInfo.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

namespace {

// Parses the quest sheet's text columns into integer lists, anew on each call. Target and reward
// keep one inner list per item, opt_reward joins the items, and open_fdo splits at '|' alone.
// Empty text and "0" both give an empty list.
std::vector<std::vector<int>> splitItems(const std::string& text) {
    std::vector<std::vector<int>> items;
    if (text.empty() || text == "0") return items;
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, '|');
    for (const std::string& part : parts) {
        std::vector<std::string> numbers;
        spliteStr(part.c_str(), numbers, ':');
        std::vector<int> item;
        for (const std::string& n : numbers)
            item.push_back(replyToInt(n.c_str()));
        items.push_back(item);
    }
    return items;
}

} // namespace

std::vector<std::vector<int>> MainErrandInfo::target() const {
    return splitItems(target_text);
}

std::vector<std::vector<int>> MainErrandInfo::reward() const {
    return splitItems(reward_text);
}

// The borders between items are lost: "1:5|2:8" comes back as {1, 5, 2, 8}.
std::vector<int> MainErrandInfo::opt_reward() const {
    std::vector<int> flat;
    for (const std::vector<int>& item : splitItems(opt_reward_text))
        flat.insert(flat.end(), item.begin(), item.end());
    return flat;
}

std::vector<int> MainErrandInfo::open_fdo() const {
    std::vector<int> ids;
    // Without this test "0" would come back as a list holding the feature id 0.
    if (func.empty() || func == "0") return ids;
    std::vector<std::string> parts;
    spliteStr(func.c_str(), parts, '|');
    for (const std::string& p : parts)
        ids.push_back(replyToInt(p.c_str()));
    return ids;
}

} // namespace Korvane
