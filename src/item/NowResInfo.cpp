/*
 * Parses the trader's goods text into two lists, one per currency. readGoods cuts the text at the
 * first "&" and passes each half to readPart, which splits it into goods and fields and checks
 * every used field with number. A bad good costs only itself, not its list.
 */
#include "item/NowResInfo.h"

#include "engine/Log.h"
#include "frame/KvString.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Korvane {

namespace {

// Accepts a text only if all of it is one int; out is untouched on failure. The empty check is
// needed because strtol would report 0 for it with no error.
bool number(const std::string& text, int& out) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it, so an older error would otherwise
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

std::vector<NowResInfo> NowResInfo::readPart(const std::string& part, int currency) {
    std::vector<NowResInfo> goods;
    if (part.empty()) return goods;
    std::vector<std::string> entries;
    spliteStr(part.c_str(), entries, '|');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Skipped goods count towards the limit too, since it is measured on the place in the
        // list.
        if (i == kMostGoods) {
            eng::logWarning("NowResInfo",
                            "[Trader] more than %zu goods of currency %d; the rest are left out", kMostGoods,
                            currency);
            break;
        }
        std::vector<std::string> fields;
        spliteStr(entries[i].c_str(), fields, ':');
        NowResInfo good;
        int bought = 0;
        if (fields.size() < 5 || !number(fields[0], good.type) || !number(fields[1], good.id) ||
            !number(fields[2], good.count) || !number(fields[3], good.price) || !number(fields[4], bought)) {
            eng::logWarning("NowResInfo", "[Trader] good %zu of currency %d is malformed, skipped", i + 1,
                            currency);
            continue;
        }
        good.currency = currency;
        good.bought = bought == 1;
        // Taken from the list index, not from goods.size(): if the second of three goods is
        // malformed, the others get positions 1 and 3.
        good.position = static_cast<int>(i) + 1;
        goods.push_back(good);
    }
    return goods;
}

void NowResInfo::readGoods(const std::string& text, std::vector<NowResInfo>& coin,
                           std::vector<NowResInfo>& gold) {
    const std::size_t amp = text.find('&');
    if (amp == std::string::npos) eng::logWarning("NowResInfo", "[Trader] goods text has no gold part");
    coin = readPart(text.substr(0, amp), kCoin);
    // Without "&" the second half must not be cut, as npos + 1 wraps to 0 and would read the coin
    // goods again as gold.
    gold = amp == std::string::npos ? std::vector<NowResInfo>() : readPart(text.substr(amp + 1), kGold);
}

} // namespace Korvane
