// The login-gift window: the gifts of the first eight login days, for every player and for VIP
// players, each day not yet reached, ready or claimed; a claim sends command 255 and a successful
// one reloads the states through the login-gift model. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CallbackLoginGiftDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class KvLoginGiftInfo;
class LoginGiftTip;

class KvLoginGiftPanel : public KvPanelV2, public KvHttpPost1Delegate, public CallbackLoginGiftDelegate {
public:
    static constexpr int kDays = 8;

    // Autoreleased and initialised; null on failure.
    static KvLoginGiftPanel* create();
    KvLoginGiftPanel() = default;
    ~KvLoginGiftPanel() override;
    using KvPanelV2::init;
    bool init() override;

    void afterShowCall() override {}
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void callbackLoginGift() override;

    void initWithKvLoginGiftInfo(KvLoginGiftInfo* row, int day, const char* file, const char* text);

    const std::vector<KvLoginGiftInfo*>& getRows() const { return m_rows; }
    KvButton* getVipButton() const { return m_vipButton; }
    // The tip opened last, or null.
    LoginGiftTip* getOpenedTip() const { return m_tip; }

private:
    void openTip(int propId);

    KvButton* m_vipButton = nullptr;
    std::vector<KvLoginGiftInfo*> m_rows; // children
    LoginGiftTip* m_tip = nullptr;        // retained
};

} // namespace Korvane
