// The server's preview of the receiving general after a heritage. A plain value.
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

class HeritageInfo {
public:
    // Reads the keys of the same names; absent keys keep their value.
    void decode(const eng::Dictionary* object);

    int lv = 0;
    int buy_c = 0;
    int buy_t = 0;
    int buy_s = 0;
    int command = 0;
    int takeo = 0;
    int strategy = 0;
};

} // namespace Korvane
