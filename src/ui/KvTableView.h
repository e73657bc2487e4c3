// The recycling list: a one-column table inside a vertical scroll layer, clipped to the view. Rows
// are asked from the delegate (not retained; set before dataComplete) only when they come into
// view, and rows that scroll out are offered back for reuse, so a long list holds about a screenful
// of row nodes. Every row node made is retained by the view until the next refresh.
// Main thread only.
#pragma once

#include "ui/KvClipLayer.h"
#include "ui/KvScrollYDelegate.h"

#include <cstdint>

namespace eng {
class Array;
}

namespace Korvane {

class KvScrollLayer;
class KvTable;
class KvTableViewDelegate;

class KvTableView : public KvClipLayer, public KvScrollYDelegate {
public:
    // The alignment of every row in its cell: centred both ways.
    static constexpr std::uint8_t kRowFlags = 72;
    // Stands in for a row height of 0.
    static constexpr float kZeroHeightRow = 10000;

    static KvTableView* create(const eng::Size& size);

    KvTableView();
    ~KvTableView() override;
    bool initWithSize(const eng::Size& size);

    // Builds the list for the delegate's current data, showing its first rows.
    void dataComplete();
    // Rebuilds the list; with `keepTop` false it then shows the end of the list.
    void refresh(bool keepTop);
    // The recycling step.
    void onScrollY(float offset) override;

    KvScrollLayer* getScrollLayer() const { return m_scrollLayer; }
    KvTable* getTable() const { return m_table; }
    // Every row node made since the last refresh, attached or not.
    eng::Array* getRowNodes() const { return m_rowNodes; }
    unsigned getVisibleRowCount() const { return m_visibleRowCount; }
    float getRowHeight() const { return m_rowHeight; }

    KvTableViewDelegate* m_delegate = nullptr; // not owned

private:
    // Puts the delegate's node for row r in its cell; a node placed elsewhere already is refused.
    bool placeRow(eng::Node* node, int row);

    eng::Array* m_rowNodes = nullptr;       // retained
    KvTable* m_table = nullptr;             // child of the scroll layer
    KvScrollLayer* m_scrollLayer = nullptr; // child
    unsigned m_visibleRowCount = 0;
    float m_rowHeight = 0;
};

} // namespace Korvane
