// Told to open the campaign stage where a soul's material drops.
#pragma once

namespace Korvane {

class KvSoulTipDelegate {
public:
    virtual ~KvSoulTipDelegate() = default;
    virtual void onSoulTipJump(unsigned short chapter, unsigned int stage, unsigned char difficulty) = 0;
};

} // namespace Korvane
