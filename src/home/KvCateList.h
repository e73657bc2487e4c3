// The catalogue's grid: the kinds of one tab in rows of three inside a vertical scroll layer, a
// selection frame on the selected kind and a down arrow once the grid has been scrolled. Icons are
// cached under the list. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvCateItem;
class KvCateListDelegate;
class KvScrollLayer;
class KvSprite;
class KvUILayer;
struct KvBuildRes;

class KvCateList : public eng::Node, public KvScrollYDelegate, public KvButtonDelegate {
public:
    static KvCateList* create(KvCateListDelegate* delegate);
    KvCateList() = default;
    ~KvCateList() override;
    bool init() override;

    void showBuild(int tab, const KvBuildRes* preselect);
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;

    const std::vector<KvCateItem*>& getItems() const { return m_items; }
    KvCateItem* getSelected() const { return m_selected; }
    eng::Node* getFrame() const { return m_frame; }
    KvSprite* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    eng::Node* getGrid() const { return m_grid; }

    KvCateListDelegate* m_delegate = nullptr; // not owned: the panel
    // Set by the panel while the catalogue tutorial runs: a selected cell may be pressed again.
    bool m_guide = false;

private:
    void select(KvCateItem* item);

    KvScrollLayer* m_scroll = nullptr; // child of the container
    std::vector<KvCateItem*> m_items;  // children of the grid
    KvUILayer* m_container = nullptr;  // child
    eng::Node* m_frame = nullptr;      // child of the list or of the selected item
    KvSprite* m_arrow = nullptr;       // child
    eng::Node* m_grid = nullptr;       // child of the scroll layer
    KvCateItem* m_selected = nullptr;
};

} // namespace Korvane
