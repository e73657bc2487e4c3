// The number tile.
#include "ui/KvSNum.h"

#include <cstdio>

#include "engine/FinishCreate.h"

namespace Korvane {

// Builds a tile that stores a number and shows it padded to two digits.
KvSNum* KvSNum::create(const eng::Size& size, float fontSize) {
    auto* tile = new KvSNum();
    return eng::finishCreate(tile, tile->init(size, fontSize));
}

void KvSNum::setnum(std::int32_t number, const char* suffix) {
    m_num = number;
    char text[32];
    // suffix is only a switch and its text is not printed; 5 gives "05" and 123 stays "123".
    std::snprintf(text, sizeof text, suffix ? "%02d年" : "%02d", number);
    setText(text);
}

} // namespace Korvane
