// Told when the troop detail model has stored an answer.
#pragma once

namespace Korvane {

class PostTroopsDataDelegate {
public:
    virtual ~PostTroopsDataDelegate() = default;
    virtual void PostTroopsData(bool ok) { (void)ok; }
};

} // namespace Korvane
