// The settings window over the town: the role tab (name, zone, user id, logout), the system tab's
// six switches and the service tab's help rows, the last two built on first selection. It holds
// the logout road that the settings window and the Java side share: close the chat channel, reset
// the session and the models, and show the login panel on the hub. A singleton the main menu frees
// and re-creates before each opening; the parent it is shown in holds it too. Main thread only.
#pragma once

#include "home/KvBandMobileDelegate.h"
#include "home/KvChargeWjDelegate.h"
#include "home/KvMdCodeDelegate.h"
#include "home/KvZoneDelegate.h"
#include "ui/KvCheckBoxDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"

#include <cstdint>

namespace eng {
class Node;
}

namespace Korvane {

class KvButton;
class KvSetKFTab;
class KvSetRoleTab;
class KvSetSysTab;

class KvSetPanel : public KvPanelV2,
                   public KvCheckBoxDelegate,
                   public KvBandMobileDelegate,
                   public KvMdCodeDelegate,
                   public KvDialogDelegate,
                   public KvZoneDelegate,
                   public KvChargeWjDelegate {
public:
    static constexpr int kTabCount = 3;

    // Created and initialised on first use; null when init fails.
    static KvSetPanel* instance();
    // Drops the singleton's reference; a parent showing it keeps it until it leaves.
    static void freeInstance();
    // The singleton when it exists, else null.
    static KvSetPanel* current();

    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onCheckChange(KvCheckBox* box) override;
    void onBandMobileSuc() override;
    void onModifyCodeSuc() override;
    void onZoneSel(ZoneInfo* zone) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onChargeLogout() override;

    // Logs the player out; the shown settings window, if any, leaves its parent when the hub is
    // already running, else the hub replaces the running scene and shows the login panel there.
    static void gameLogout();

    KvButton* getTabButton(int i) const { return i >= 0 && i < kTabCount ? m_tabs[i] : nullptr; }
    std::int32_t getSelectedTab() const { return m_selected; }
    KvSetRoleTab* getRoleTab() const { return m_roleTab; }
    KvSetSysTab* getSysTab() const { return m_sysTab; }
    KvSetKFTab* getKFTab() const { return m_kfTab; }
    eng::Node* getTabArea() const { return m_tabArea; }

private:
    KvSetPanel() = default;
    ~KvSetPanel() override;

    void selectTab(int index);
    void askLogout();
    void openZoneList();
    // The chat channel closed and the session cleared, then the hub's login panel over the town.
    void leaveSession();

    KvButton* m_tabs[kTabCount] = {}; // children of the outer box
    std::int32_t m_selected = 0;
    KvSetRoleTab* m_roleTab = nullptr; // child of the tab area
    KvSetSysTab* m_sysTab = nullptr;   // child of the tab area, made on first selection
    KvSetKFTab* m_kfTab = nullptr;     // child of the tab area, made on first selection
    eng::Node* m_tabArea = nullptr;    // child of the outer box
    std::int32_t m_ignoreLogout = 0;
};

} // namespace Korvane
