// The number tile.
#include "ui/KvSNum.h"

#include <cstdio>

namespace Korvane {

KvSNum* KvSNum::create(const eng::Size& size, float fontSize) {
    auto* tile = new KvSNum();
    if (!tile->init(size, fontSize)) {
        tile->release();
        return nullptr;
    }
    tile->autorelease();
    return tile;
}

void KvSNum::setnum(std::int32_t number, const char* suffix) {
    m_num = number;
    char text[32];
    std::snprintf(text, sizeof text, suffix ? "%02d年" : "%02d", number);
    setText(text);
}

} // namespace Korvane
