// Whether the union's daily reward waits for the player (command 86). A singleton; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace Korvane {

class PostLeagueGiftDelegate;

class LeagueGiftInfo : public KvHttpPost1Delegate {
public:
    static LeagueGiftInfo* instance();

    void onPostLeagueGift();
    void onHttpPostBack(PostInfo* info) override;
    bool isHave() const { return m_have; }
    void setIsHave(bool have) { m_have = have; }

    // Not owned; the screen that asked clears it when it closes.
    PostLeagueGiftDelegate* listener = nullptr;

private:
    LeagueGiftInfo() = default;

    bool m_have = false;
};

} // namespace Korvane
