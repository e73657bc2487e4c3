// The change-country window, opened over the running scene once the bag's change-country prop has
// been confirmed. It shows the three countries, lets the player pick one the server lists (command
// 131) other than his own, sends the change (command 148) and, when the server accepts, takes him
// into the world map through the loading screen; the world map then reads his new country itself.
// The back button closes it until the loading starts. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "world/CountryJoinPanel.h"

namespace eng {
class Dictionary;
} // namespace eng

namespace Korvane {

class WorldScene;

class SelectCountryPanel : public CountryJoinPanel, public KvHttpPost1Delegate {
public:
    SelectCountryPanel();
    ~SelectCountryPanel() override;

    // False when the base or its screen fails.
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;

    void baseClickHandler();
    // Sends nothing without a selected country.
    void initShiftCountry();
    void shiftCountryFinish();

    // 0 to 2, -1 while no country can be chosen.
    int getSelectIndex() const { return m_selectIndex; }
    KvButton* getConfirmButton() const { return m_art.action; }

private:
    void applyList(eng::Dictionary* member);

    int m_selectIndex = -1;
};

} // namespace Korvane
