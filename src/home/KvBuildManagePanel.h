// The management window: the player's functional buildings by tab (livelihood, resource,
// processing), per kind and per building, with single-building actions sent through the map layer
// and the two batches (collect everything, set every idle building producing) run by KvBuildReport.
// On the processing tab producing all first divides the input stock among the idle buildings.
// Owned by its parent once shown; main thread only.
#pragma once

#include "home/KvBDManaListDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class KvBDManaList;
class KvBuild;
class KvBuildInfoDelegate;
class KvBuildId;
class KvButton;

class KvBuildManagePanel : public KvPanelV2, public KvBDManaListDelegate {
public:
    static constexpr int kTabs = 3;
    static constexpr int kProcessTab = 2;

    // Autoreleased.
    static KvBuildManagePanel* create(const std::vector<KvBuild*>& list, KvBuildInfoDelegate* delegate);
    KvBuildManagePanel() = default;
    ~KvBuildManagePanel() override;
    using KvPanelV2::init;
    bool init(const std::vector<KvBuild*>& list);

    void onButtonClick(KvButton* button) override;
    void gain();
    void product();
    void uplv();
    void updateTime();
    // The amount the player's inputs allow of the building's output, at most amount.
    static int getMaxvalue(const KvBuild* building, int amount);
    // Plans every idle processing building's share of what the inputs allow.
    void distributionValue();
    void gainAll();
    void productAll();

    void onManaListSel(KvManaItem* row) override;
    void onManaListGain(KvManaItem* row) override;
    void onManaBuildGain(KvManaBuildItem* row) override;
    void onManaBuildUpdate(KvManaBuildItem* row) override;
    void onManaListCanGain(bool can) override;

    KvBDManaList* getList() const { return m_list; }
    KvButton* getProduceAllButton() const { return m_produceAll; }
    KvButton* getGainAllButton() const { return m_gainAll; }
    KvButton* getTab(int i) const { return i >= 0 && i < kTabs ? m_tabs[i] : nullptr; }
    int getCurrentTab() const { return m_tab; }
    KvManaBuildItem* getRemembered() const { return m_row; }

    KvBuildInfoDelegate* m_delegate = nullptr; // not owned: the map layer

private:
    void switchTab(int tab);
    void openBatch(const std::vector<KvBuild*>& list, bool collect);
    // Remembers the row whose action waits for the server; its building, or null when there is
    // nothing to act on.
    KvBuildId* holdRow(KvManaBuildItem* row);

    KvBDManaList* m_list = nullptr; // child of the content node
    KvButton* m_produceAll = nullptr;
    KvButton* m_gainAll = nullptr;
    KvButton* m_tabs[kTabs] = {nullptr, nullptr, nullptr};
    int m_tab = 0;
    KvManaBuildItem* m_row = nullptr; // a row of the list's table while its action waits
};

} // namespace Korvane
