// The equipment page's bag grid: the unworn pieces of the bag, sixteen a page (four columns by four
// rows), the pages side by side in a pager with two arrows. Rebuilt from the bag model by show();
// the bag slots are the model's. Releases the pictures it cached when destroyed. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class GEquipItem;
class GEquipListDelegate;
class KvClipLayer;
class KvXScrollLayer;
struct PackGrid;

class GEquipListNode : public eng::Node, public KvButtonDelegate, public KvScrollLayerDelegate {
public:
    static constexpr int kPerPage = 16;
    static constexpr int kColumns = 4;

    GEquipListNode() = default;
    ~GEquipListNode() override;
    bool init() override;
    void onScrollPageChanged(int page) override;
    void onButtonClick(KvButton* button) override;
    virtual void show();
    void leftHandler();
    void rightHandler();

    // The cell's place in the pager: column (i mod 4) + 4 (i div 16), row (i mod 16) div 4.
    eng::Point cellPosition(int index) const;

    void setCurrentPage(int page) { m_currentPage = page; }
    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    const std::vector<GEquipItem*>& getItems() const { return m_items; }
    const std::vector<PackGrid*>& getShown() const { return m_shown; }
    KvXScrollLayer* getPager() const { return m_pager; }
    KvButton* getLeft() const { return m_left; }
    KvButton* getRight() const { return m_right; }
    int getCellCount() const { return m_cells; }

    GEquipListDelegate* m_delegate = nullptr; // not owned, the page

private:
    void showArrows();

    KvXScrollLayer* m_pager = nullptr; // child of the clip layer, rebuilt by show
    KvClipLayer* m_clip = nullptr;     // child
    KvButton* m_left = nullptr;        // child
    KvButton* m_right = nullptr;       // child
    std::vector<PackGrid*> m_shown;    // the bag model's slots
    std::vector<GEquipItem*> m_items;  // children of the pager
    int m_currentPage = 1;
    int m_pageCount = 0;
    int m_cells = 0;
};

} // namespace Korvane
