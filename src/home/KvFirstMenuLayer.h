// The main menu on the town hub, the navigation hub of the game: drawer buttons, round buttons,
// top icons and the info bar's officer button, each opening a feature window. Main thread only.
// For now it holds the buttons the hub presses and the calls it makes; a press whose window has
// no screen yet goes nowhere and logs it, and the last such request is kept for the hub's checks.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvUILayer.h"
#include "world/CountryInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class KvButton;
class KvDialogPanel;
class KvFriendDelegate;

class KvFirstMenuLayer : public KvUILayer, public KvButtonDelegate {
public:
    static constexpr int kDrawerButtons = 4;
    static constexpr int kRoundButtons = 4;
    static constexpr int kTopIcons = 10;
    // The top icon of the main quest.
    static constexpr int kQuestIcon = 4;

    // Autoreleased; null when init fails.
    static KvFirstMenuLayer* create();
    bool init() override;

    void setFriendDelegate(KvFriendDelegate* delegate) { m_friendDelegate = delegate; }
    KvFriendDelegate* getFriendDelegate() const { return m_friendDelegate; }
    void onButtonClick(KvButton* button) override;

    void createGeneralPanel(int page);
    void goGeneralEquip() { createGeneralPanel(1); }
    void goGeneralRecruit() { createGeneralPanel(2); }
    void goGeneralBuy() { createGeneralPanel(3); }
    void goGeneralTrain() { createGeneralPanel(4); }
    void goGeneralSoul() { createGeneralPanel(5); }
    void createEquipPanel(int page);
    void goEquipCompose() { createEquipPanel(1); }
    void goEquipStar() { createEquipPanel(2); }
    void goEquipBaptize() { createEquipPanel(3); }
    void createLegionPanel(int page);
    void goSoldier() { createLegionPanel(1); }
    void goSoldierTrain() { createLegionPanel(2); }
    // Country joining from a copy of the joinable countries (the world map clears its request first).
    void addCountry(std::vector<CountryInfo> countries);
    // Sets the event buttons after login.
    void dealActiveBtn();
    // Lays the drawers out again.
    void resetBottuon();

    KvButton* getBottomButton(int i) const { return i >= 0 && i < kDrawerButtons ? m_bottom[i] : nullptr; }
    KvButton* getRightButton(int i) const { return i >= 0 && i < kDrawerButtons ? m_right[i] : nullptr; }
    KvButton* getRoundButton(int i) const { return i >= 0 && i < kRoundButtons ? m_round[i] : nullptr; }
    KvButton* getTopIcon(int i) const { return i >= 0 && i < kTopIcons ? m_top[i] : nullptr; }
    KvButton* getOfficerButton() const { return m_officer; }
    // The open friends window, or null.
    KvDialogPanel* getFriendPanel() const { return m_friendPanel; }
    // What the last press or call asked to open, as "generals 1", "friends", ...
    const std::string& lastRequest() const { return m_lastRequest; }

private:
    KvFirstMenuLayer() = default;
    KvButton* makeButton(const char* format, int index);
    void request(const std::string& what);

    KvButton* m_bottom[kDrawerButtons] = {};
    KvButton* m_right[kDrawerButtons] = {};
    KvButton* m_round[kRoundButtons] = {};
    KvButton* m_top[kTopIcons] = {};
    KvButton* m_officer = nullptr;
    KvFriendDelegate* m_friendDelegate = nullptr; // not owned
    KvDialogPanel* m_friendPanel = nullptr;
    std::string m_lastRequest;
};

} // namespace Korvane
