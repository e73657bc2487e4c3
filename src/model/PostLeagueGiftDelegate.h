// Told whether the union's daily reward waits. Empty default.
#pragma once

namespace Korvane {

class PostLeagueGiftDelegate {
public:
    virtual ~PostLeagueGiftDelegate() = default;
    virtual void PostLeagueGift(bool waiting) { (void)waiting; }
};

} // namespace Korvane
