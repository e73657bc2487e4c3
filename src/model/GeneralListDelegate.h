// Listener of the generals model: told after every roster update.
#pragma once

namespace Korvane {

class GeneralListDelegate {
public:
    virtual ~GeneralListDelegate() = default;
    // The model always passes 136.
    virtual void onGeneralSel(unsigned char code) { (void)code; }
};

} // namespace Korvane
