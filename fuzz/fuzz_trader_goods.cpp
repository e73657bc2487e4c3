// libFuzzer target for the travelling trader's goods text: the coin part, "&", the gold part, goods
// of five ":"-separated numbers joined by "|". Every good read must carry its assortment's currency
// and a position inside the list it came from.
#include "item/NowResInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Korvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<NowResInfo> coin;
    std::vector<NowResInfo> gold;
    NowResInfo::readGoods(text, coin, gold);
    const std::size_t limit = size + 1;
    for (const NowResInfo& g : coin)
        if (g.currency != NowResInfo::kCoin || g.position < 1 || static_cast<std::size_t>(g.position) > limit)
            std::abort();
    for (const NowResInfo& g : gold)
        if (g.currency != NowResInfo::kGold || g.position < 1 || static_cast<std::size_t>(g.position) > limit)
            std::abort();
    return 0;
}
