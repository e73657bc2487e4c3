// Reading the texts of a resource row.
#include "model/ResourceInfo.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

namespace {

// The text is split anew at each call. With "a.png|b.png" index 1 gives "b.png"; with "a.png"
// alone it is past the last part and gives an empty text.
std::string partOf(const std::string& text, std::size_t index) {
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, '|');
    return index < parts.size() ? parts[index] : std::string();
}

} // namespace

std::string ResourceInfo::getPic60_60() const {
    return partOf(pic, 1);
}

std::string ResourceInfo::getPic20_20() const {
    return partOf(pic, 0);
}

std::vector<std::string> ResourceInfo::needScience() const {
    std::vector<std::string> parts;
    if (!need_science.empty()) spliteStr(need_science.c_str(), parts, ',');
    return parts;
}

std::vector<std::pair<int, int>> ResourceInfo::needResource() const {
    std::vector<std::pair<int, int>> pairs;
    // An empty column and the word "0" both mean that no resource is needed.
    if (need_res.empty() || need_res == "0") return pairs;
    std::vector<std::string> parts;
    spliteStr(need_res.c_str(), parts, '|');
    for (const std::string& part : parts) {
        std::vector<std::string> numbers;
        spliteStr(part.c_str(), numbers, ':');
        // A part without an amount is dropped instead of being read as 0: "5001:200|7" gives the
        // single pair (5001, 200).
        if (numbers.size() < 2) continue;
        pairs.emplace_back(replyToInt(numbers[0].c_str()), replyToInt(numbers[1].c_str()));
    }
    return pairs;
}

} // namespace Korvane
