// One good of the travelling trader, and the reader of the trader's goods text: the coin
// assortment, "&", the gold assortment; goods separated by "|", each "type:id:count:price:bought".
// A plain value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Korvane {

struct NowResInfo {
    static constexpr int kCoin = 5001;
    static constexpr int kGold = 5002;
    // The most goods read of one assortment: ten rows of the trader's grid, far more than its
    // list shows.
    static constexpr std::size_t kMostGoods = 30;

    int type = 0;
    int id = 0;
    int count = 0;
    int currency = 0;
    int price = 0;
    bool bought = false;
    // 1-based place of the good in its assortment as the server lists it; the buy query names it.
    int position = 0;

    // The goods of one assortment. A good of fewer than five fields or with a field that is not a
    // number is skipped with a log line; the others keep the position of their place in the list.
    // Entries past kMostGoods are left out.
    static std::vector<NowResInfo> readPart(const std::string& part, int currency);
    // Both assortments; a missing part leaves its assortment empty.
    static void readGoods(const std::string& text, std::vector<NowResInfo>& coin,
                          std::vector<NowResInfo>& gold);
};

} // namespace Korvane
