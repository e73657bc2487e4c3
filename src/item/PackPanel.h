// The bag window: three tabs (props of types 2 to 5, props of type 1, equipment pieces) over the
// list of the selected tab's occupied slots in slot order, and the bag's used and total slots. It
// holds no bag data: the bag model tells it of every change and it rebuilds the list. It leaves the
// model's listeners, releases its sheet and unloads its text table when destroyed. Main thread only.
#pragma once

#include "item/PackItemListDelegate.h"
#include "model/PackListDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class PackListNode;

class PackPanel : public KvPanelV2, public PackItemListDelegate, public PackListDelegate {
public:
    static constexpr int kTabs = 3;

    PackPanel();
    ~PackPanel() override;

    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;
    void onPackItemListSel(PackItem* item, const eng::Point& point) override;
    void onPackSel(unsigned char code) override;

    void resetPackGrid();
    // The prop types a props tab lists; empty for the equipment tab.
    static std::vector<int> tabPropTypes(int tab);

    int getSelectedTab() const { return m_selectedTab; }
    KvButton* getTab(int tab) const { return m_tabs[tab]; }
    PackListNode* getList() const { return m_list; }
    eng::LabelTTF* getCapacityLabel() const { return m_capacity; }

private:
    KvButton* m_tabs[kTabs] = {nullptr, nullptr, nullptr}; // children of the content
    int m_selectedTab = 0;
    PackListNode* m_list = nullptr;      // child of the content
    eng::LabelTTF* m_capacity = nullptr; // child of the content
};

} // namespace Korvane
