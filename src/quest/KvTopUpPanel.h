// The top-up reward window: up to eight recharge tiers (the new-player gift, the first-recharge
// gift and the server's tiers) on a strip; the chosen tier's rewards, the recharge it still needs
// and its worth; a reached tier is claimed once (command 255). The tiers stay in the top-up model
// for the run, so a second opening loads only their states (256). Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "quest/KvTUBagItemListDelegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class Dictionary;
class LabelBMFont;
} // namespace eng

namespace Korvane {

class KvColorLabel;
class KvSprite;
class KvTUBagItem;
class KvTUBagItemList;
class KvTUGoodItem;

class KvTopUpPanel : public KvPanelV2, public KvTUBagItemListDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kTiers = 8;
    static constexpr int kCells = 7;

    KvTopUpPanel() = default;
    ~KvTopUpPanel() override;
    using KvPanelV2::init;
    bool init() override;

    // Sends the first load: the tiers when the model has none, else their states.
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onPageChanged(int page) override;
    void onHttpPostBack(PostInfo* info) override;

    const std::vector<KvTUBagItem*>& getItems() const { return m_items; }
    KvTUBagItemList* getStrip() const { return m_strip; }
    KvTUGoodItem* getCell(int i) const { return m_cells[static_cast<std::size_t>(i)]; }
    eng::Node* getCellStrip() const { return m_cellStrip; }
    KvSprite* getHeader() const { return m_header; }
    eng::LabelBMFont* getValueLabel() const { return m_valueLabel; }
    KvColorLabel* getNeedLine() const { return m_needLine; }
    KvButton* getVipButton() const { return m_vipButton; }
    // The cells in use for the tier shown: rewards, and a general's cell when there is room.
    int getUsedCells() const { return m_usedCells; }

private:
    void post(int command, const char* query, const char* waitKey);

    std::vector<KvTUBagItem*> m_items;
    KvTUBagItemList* m_strip = nullptr;
    std::vector<KvTUGoodItem*> m_cells;
    eng::Node* m_cellStrip = nullptr;
    KvSprite* m_header = nullptr;
    eng::LabelBMFont* m_valueLabel = nullptr;
    KvColorLabel* m_needLine = nullptr;
    KvButton* m_vipButton = nullptr;
    int m_usedCells = 0;
};

} // namespace Korvane
