// The resources list ((screen width - 45) x 206): the depot resources four to a row in a fresh
// scroll view on each show, the selection frame on the chosen row (kept through scrolling) and a
// down arrow while the list is scrolled. It keeps the records' resource ids, not the records, and
// caches their pictures under itself until destroyed. Main thread only.
#pragma once

#include "item/ScrolledRows.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvScrollLayer;
class ResourceDelegate;
class ResourceItem;
struct ResourceModel;

class ResourceListNode : public eng::Node, public KvScrollYDelegate, public KvButtonDelegate {
public:
    static constexpr float kHeight = 206;
    static constexpr float kRowStep = 42;
    static constexpr float kCellItemWidth = 106.92f;

    static ResourceListNode* create();
    ~ResourceListNode() override;
    bool init() override;

    virtual void setRes(const std::vector<ResourceModel*>& records);
    void onScrollY(float offset) override;
    void onButtonClick(KvButton* button) override;
    virtual void show();

    const std::vector<ResourceItem*>& getItems() const { return m_items; }
    ResourceItem* getSelectedItem() const { return m_selected; }
    KvScrollLayer* getScroll() const { return m_rows.scroll(); }
    eng::Node* getArrow() const { return m_rows.arrow(); }
    eng::Node* getSelectionFrame() const { return m_rows.frame(); }

    ResourceDelegate* m_delegate = nullptr; // not owned

protected:
    ResourceListNode() = default;
    bool initWithSize(const eng::Size& size);
    // A fresh row, and where row i goes in the scroll content (which places from its top).
    virtual ResourceItem* makeRow();
    virtual void placeRow(ResourceItem* row, std::size_t i);
    virtual float contentHeight(std::size_t rows) const;

    std::vector<int> m_ids;

private:
    std::vector<ResourceItem*> m_items; // children of the scroll view
    ScrolledRows m_rows;
    ResourceItem* m_selected = nullptr;
};

} // namespace Korvane
