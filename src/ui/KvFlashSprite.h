// A highlighted sprite that pulses its opacity for ever, starting invisible. Main thread only.
#pragma once

#include "ui/KvSprite.h"

namespace Korvane {

class KvFlashSprite : public KvSprite {
public:
    // Autoreleased; null when the frame is missing. Fades to 200 in fadeIn seconds, then to 50 in
    // fadeOut seconds, again and again.
    static KvFlashSprite* CreateFlashSprite(const char* frameName, float fadeIn, float fadeOut);
};

} // namespace Korvane
