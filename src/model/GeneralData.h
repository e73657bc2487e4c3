// The server state of one general as one reply object carries it. Every field has a present flag, so
// a reply that names only a few fields updates only those. A plain value.
#pragma once

#include <climits>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class GeneralData {
public:
    // The pending re-rolled value that stands for none.
    static constexpr int kNoBuyInfo = INT_MIN;

    template <typename T> struct Field {
        T value{};
        bool present = false;
    };

    // Clears every present flag and empties the six soul slots.
    void init();
    // Fills the record from one parsed reply object.
    void decode(const eng::Dictionary* object);

    Field<int> buy_info_1, buy_info_2, buy_info_3;
    Field<int> life;
    Field<int> buy_s;
    Field<int> strategy;
    Field<int> buy_t;
    Field<int> takeo;
    Field<int> buy_c;
    Field<int> treasure;
    Field<int> helmet;
    Field<int> armor;
    Field<int> arm;
    Field<int> shield;
    Field<int> mounts;
    Field<int> tactical[6];
    Field<std::vector<int>> talent;
    Field<int> command;
    Field<int> exp;
    Field<int> lv;
    Field<int> g_id;
    Field<int> status;
    Field<int> c_id;
    Field<int> inherit;
    Field<int> heritage;
};

} // namespace Korvane
