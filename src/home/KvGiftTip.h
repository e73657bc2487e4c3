// The tip of the online gift while its countdown runs: a small box titled "more" that lists what
// the gift holds, one line per comma-separated part. Kept by the main menu; main thread only.
#pragma once

#include "ui/KvTip.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvGiftTip : public KvTip {
public:
    // Autoreleased; null when init fails.
    static KvGiftTip* create();
    using KvTip::init;
    bool init();
    // Shows the parts of the text, split at commas, on separate lines.
    void setTipSpr(const std::string& names);
    eng::LabelTTF* getContents() const { return m_contents; }

private:
    KvGiftTip() = default;

    eng::LabelTTF* m_contents = nullptr; // child, made by setTipSpr
};

} // namespace Korvane
