// The equipment shop window, opened from the generals window's equipment page: the purchasable rows
// six to a page. The paging steps exist but no control of the window calls them, so it shows the
// first page. Main thread only.
#pragma once

#include "item/SellListDelegate.h"
#include "ui/KvPanelV2.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class SellListNode;

class EquipSellPanel : public KvPanelV2, public SellListDelegate {
public:
    EquipSellPanel() = default;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onSellListSel(SellItem* item) override;
    void rightHandler();
    void leftHandler();

    SellListNode* getList() const { return m_list; }
    eng::LabelTTF* getPageLabel() const { return m_pageLabel; }

private:
    void showPage();

    SellListNode* m_list = nullptr;       // child of the content
    eng::LabelTTF* m_pageLabel = nullptr; // child of the content
};

} // namespace Korvane
