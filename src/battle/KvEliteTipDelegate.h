// What the elite panel hears from its stage tip: the challenge button was pressed.
#pragma once

namespace Korvane {

class KvEliteTipDelegate {
public:
    virtual ~KvEliteTipDelegate() = default;
    virtual void onEliteTipFight() = 0;
};

} // namespace Korvane
