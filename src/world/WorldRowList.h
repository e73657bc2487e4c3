// The rows of a long world list kept as nodes only near the view: entry i shows rowHeight * i below
// the top of a scroll layer's content, but only the entries within a screenful of the view have a row
// node, and only those in view (and one more each side) are drawn. As the list scrolls, rows that
// leave that window are refilled with the entries coming into it and moved there, so a list of any
// length holds a few screenfuls of rows, and closing it frees only those. The rows are children of
// the scroll layer, which owns them. Main thread only.
#pragma once

#include "ui/KvScrollLayer.h"
#include "ui/KvXScrollLayer.h"
#include "world/WorldArt.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace Korvane {

template <typename Row> class WorldRowList {
public:
    // Makes an empty row (null when it cannot be built), and shows an entry in a row.
    using Make = std::function<Row*()>;
    using Fill = std::function<void(Row*, std::size_t)>;

    // A new list of count entries in scroll (whose content is already count rows high), its rows at x,
    // shown from the top; rows of an earlier list are the old scroll layer's and are forgotten.
    void reset(KvScrollLayer* scroll, std::size_t count, float rowHeight, float frameHeight, float x,
               Make make, Fill fill) {
        m_scroll = scroll;
        m_count = count;
        m_rowHeight = rowHeight;
        m_frameHeight = frameHeight;
        m_x = x;
        m_make = std::move(make);
        m_fill = std::move(fill);
        m_first = 0;
        m_slots.clear();
        m_rows.clear();
        if (!m_scroll) return;
        scrolled(m_frameHeight - m_scroll->getContentSize().height);
    }

    // Moves the window to the scroll offset (0 the bottom end, frame height - content height the top).
    void scrolled(float offset) {
        if (!m_scroll) return;
        const WorldArt::RowWindow drawn = WorldArt::rowsInView(m_count, offset, m_rowHeight, m_frameHeight);
        const std::size_t margin =
            m_rowHeight > 0 ? static_cast<std::size_t>(std::ceil(m_frameHeight / m_rowHeight)) : 0;
        const std::size_t first = drawn.first > margin ? drawn.first - margin : 0;
        const std::size_t last = std::min(m_count, drawn.last + margin);
        if (first != m_first || last != m_first + m_slots.size()) moveWindow(first, last);
        for (std::size_t k = 0; k < m_slots.size(); ++k)
            if (Row* row = m_slots[k]) {
                const std::size_t index = m_first + k;
                const bool inView = index >= drawn.first && index < drawn.last;
                if (row->isVisible() != inView) row->setVisible(inView);
            }
    }

    // The row nodes kept, in entry order (an entry whose row could not be built has none).
    const std::vector<Row*>& rows() const { return m_rows; }
    // The entry the first kept row shows.
    std::size_t first() const { return m_first; }
    // The entry a kept row shows.
    std::size_t indexOf(const Row* row) const {
        for (std::size_t k = 0; k < m_slots.size(); ++k)
            if (m_slots[k] == row) return m_first + k;
        return m_count;
    }

private:
    void moveWindow(std::size_t first, std::size_t last) {
        std::vector<Row*> next(last - first, nullptr);
        std::vector<Row*> spare;
        for (std::size_t k = 0; k < m_slots.size(); ++k) {
            Row* row = m_slots[k];
            if (!row) continue;
            const std::size_t index = m_first + k;
            if (index >= first && index < last)
                next[index - first] = row;
            else
                spare.push_back(row);
        }
        for (std::size_t k = 0; k < next.size(); ++k) {
            if (next[k]) continue;
            Row* row = nullptr;
            if (!spare.empty()) {
                row = spare.back();
                spare.pop_back();
            } else {
                row = m_make ? m_make() : nullptr;
            }
            if (!row) continue;
            m_fill(row, first + k);
            place(row, first + k);
            next[k] = row;
        }
        for (Row* row : spare)
            row->removeFromParentAndCleanup(true);
        m_first = first;
        m_slots = std::move(next);
        m_rows.clear();
        for (Row* row : m_slots)
            if (row) m_rows.push_back(row);
    }

    // The scroll layer's content counts y down from its top, and converts a row's place when the row
    // is added; a row already there is moved in the content's own terms.
    void place(Row* row, std::size_t index) {
        const float below = m_rowHeight * static_cast<float>(index);
        if (!row->getParent()) {
            row->setPosition(m_x, below);
            m_scroll->addChild(row);
            return;
        }
        const float height = m_scroll->getInnerLayer() ? m_scroll->getInnerLayer()->getContentSize().height
                                                       : m_scroll->getContentSize().height;
        row->setPosition(m_x, height - row->getContentSize().height - below);
    }

    KvScrollLayer* m_scroll = nullptr; // not owned
    std::size_t m_count = 0;
    float m_rowHeight = 0;
    float m_frameHeight = 0;
    float m_x = 0;
    Make m_make;
    Fill m_fill;
    std::size_t m_first = 0;
    std::vector<Row*> m_slots; // entry m_first + k, or null
    std::vector<Row*> m_rows;  // m_slots without the nulls
};

} // namespace Korvane
