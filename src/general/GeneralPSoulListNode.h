// The soul page's tactic store: twenty slots on three pages of three by three with page dots, and the
// merge mode in which two stored tactics are ticked. Its Ok, merge and merge-all buttons report to the
// page, Cancel to the store itself. The slots are the tactics model's. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <array>
#include <vector>

namespace Korvane {

class GeneralPSoulItem;
class GeneralPSoulListDelegate;
class KvClipLayer;
class KvXScrollLayer;
struct TacticalGrid;

class GeneralPSoulListNode : public eng::Node, public KvButtonDelegate, public KvScrollLayerDelegate {
public:
    static constexpr int kSlots = 20;
    static constexpr int kPages = 3;
    static constexpr float kWidth = 165;
    static constexpr float kHeight = 178;

    static GeneralPSoulListNode* create();

    GeneralPSoulListNode() = default;
    bool init() override;
    void setRes(const std::vector<TacticalGrid*>& grids);
    void show();
    void merge();
    void unmerge();
    // The ticked items, in store order.
    std::vector<GeneralPSoulItem*> getMergeData() const;
    void onScrollPageChanged(int page) override;
    void onButtonClick(KvButton* button) override;
    // The place of store slot i.
    static eng::Point itemPosition(int i);
    // Makes the page the listener of the Ok, merge and merge-all buttons.
    void setPageButtons(KvButtonDelegate* page);

    bool isMerging() const { return m_merging; }
    int getTicked() const { return m_ticked; }
    const std::vector<GeneralPSoulItem*>& getItems() const { return m_items; }
    KvButton* getOkButton() const { return m_ok; }
    KvButton* getCancelButton() const { return m_cancel; }
    KvButton* getMergeButton() const { return m_merge; }
    KvButton* getMergeAllButton() const { return m_mergeAll; }
    eng::Node* getDot(int i) const { return m_dots[static_cast<std::size_t>(i)]; }
    int getPage() const { return m_page; }

    GeneralPSoulListDelegate* m_delegate = nullptr; // not owned, the page

private:
    void tick(GeneralPSoulItem* item);
    void showDots();

    KvClipLayer* m_clip = nullptr;
    KvXScrollLayer* m_pager = nullptr;
    std::vector<GeneralPSoulItem*> m_items;
    std::vector<TacticalGrid*> m_grids;
    std::array<eng::Node*, kPages> m_dots{};
    KvButton* m_ok = nullptr;
    KvButton* m_cancel = nullptr;
    KvButton* m_merge = nullptr;
    KvButton* m_mergeAll = nullptr;
    GeneralPSoulItem* m_pressed = nullptr;
    bool m_merging = false;
    int m_ticked = 0;
    int m_page = 0;
};

} // namespace Korvane
