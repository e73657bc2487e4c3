// The bag list ((screen width - 36) x 234): one row per slot given, 48 apart from the top in a
// fresh scroll view on each show, the selection frame and the pop-up menu on the chosen row, and a
// down arrow while the list is scrolled. It keeps the slots' positions, not the slots, and caches
// the items' pictures under itself until destroyed. Main thread only.
#pragma once

#include "item/ScrolledRows.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvScrollLayer;
class PackItem;
class PackItemListDelegate;
class PackMenu;
struct PackGrid;

class PackListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static constexpr float kHeight = 234;
    static constexpr float kRowStep = 48;
    static constexpr float kLowestMenuY = 130;

    static PackListNode* create();
    ~PackListNode() override;
    bool init() override;

    void setRes(const std::vector<PackGrid*>& slots);
    virtual void show();
    void onScrollY(float offset) override;
    void onButtonClick(KvButton* button) override;
    // No row chosen: the frame and the menu hidden.
    void clearSelection();

    const std::vector<PackItem*>& getItems() const { return m_items; }
    PackItem* getSelectedItem() const { return m_selected; }
    int getSelectedIndex() const { return m_selectedIndex; }
    PackMenu* getMenu() const { return m_menu; }
    eng::Node* getArrow() const { return m_rows.arrow(); }
    eng::Node* getSelectionFrame() const { return m_rows.frame(); }
    KvScrollLayer* getScroll() const { return m_rows.scroll(); }

    PackItemListDelegate* m_delegate = nullptr; // not owned

private:
    PackListNode() = default;

    std::vector<int> m_positions;
    std::vector<PackItem*> m_items; // children of the scroll view
    ScrolledRows m_rows;
    PackMenu* m_menu = nullptr; // child
    PackItem* m_selected = nullptr;
    int m_selectedIndex = -1;
};

} // namespace Korvane
