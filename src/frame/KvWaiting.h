// A window-wide box that claims one of the main menu's gifts over the request channel, chosen by
// its tag (2 the union's daily reward, 3 action points, 4 the online gift bag), shows the gains as
// a floating message and tells its owner (not retained) before it removes itself. While it waits
// the player sees the channel's overlay. A failed claim or a reply without its member ends the box
// all the same, so it never stays over the window. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvDialogPanel.h"

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvWaitingDelegate;

class KvWaiting : public KvDialogPanel, public KvHttpPost1Delegate {
public:
    static constexpr int kUnionDailyReward = 2;
    static constexpr int kActionPoints = 3;
    static constexpr int kOnlineGiftBag = 4;

    // Runs init before any tag is set, so it posts nothing.
    static KvWaiting* creat(const char* text);

    KvWaiting() = default;
    ~KvWaiting() override;

    using KvDialogPanel::init;
    // The text is not used; posts the claim of the tag.
    bool init(const char* text);
    void onHttpPostBack(PostInfo* info) override;
    // The owner hears of the success and the box leaves; without an owner nothing happens.
    void loadOver();

    KvWaitingDelegate* m_owner = nullptr; // not owned

private:
    void fail();
    void badData();
    void floatGain(const std::string& text);
    // The prestige line and one line per reward entry; the player's prestige grows by the gain.
    std::string gainText(eng::Dictionary* member);
};

} // namespace Korvane
