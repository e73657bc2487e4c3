// The barracks dialog: four tabs (legions, soldier arms, soldier science, soldier souls), each page made
// on its first visit and kept until the dialog closes. Opened by the main menu on tab 0, 1 or 2; caches
// the barracks sheet under itself. Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class KvLegionTab;

class KvLegionPanel : public KvPanelV2 {
public:
    enum Tab { Legions = 0, Arms = 1, Science = 2, Souls = 3, kTabs = 4 };

    KvLegionPanel() = default;
    ~KvLegionPanel() override;
    using KvPanelV2::init;
    // An unknown tab opens the legions.
    bool init(int tab);
    void goTab();
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;

    int getPage() const { return m_tab; }
    const std::vector<KvButton*>& getTabs() const { return m_tabs; }
    KvLegionTab* getLegionTab() const { return m_legionTab; }
    // The page of a tab, null until first shown.
    eng::Node* getPageNode(int tab) const;

private:
    eng::Node* makePage(int tab);

    std::vector<KvButton*> m_tabs; // descendants
    int m_tab = Legions;
    KvLegionTab* m_legionTab = nullptr;                               // descendant
    eng::Node* m_pages[kTabs] = {nullptr, nullptr, nullptr, nullptr}; // descendants
};

} // namespace Korvane
