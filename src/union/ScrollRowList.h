// A list of equal rows in a clipped scroll layer that holds as nodes only the rows in view: the list
// says how many rows there are, how high each is and how to make row i; as the content moves, the
// rows that come into the clip are made and those that leave it are removed, so a list of any
// length costs a frame no more than a clipful of rows, and rebuilding or closing it no more than
// removing those. Rows hang from the content's top, row i at y = row height × i, as every list of
// the union screens places them. Each show() starts from a fresh scroll layer at the top.
// Main thread only.
#pragma once

#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvScrollYDelegate.h"
#include "union/UnionUi.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace Korvane {

template <class Row> class ScrollRowList : public eng::Node, public KvScrollYDelegate {
public:
    using MakeRow = std::function<Row*(int index)>;

    using eng::Node::init;
    // The node and its clip layer, both of the given size.
    bool initList(const eng::Size& size) {
        if (!eng::Node::init()) return false;
        setContentSize(size);
        m_clip = KvClipLayer::create();
        if (!m_clip) return false;
        m_clip->setContentSize(size);
        addChild(m_clip);
        // The layer reports the offsets of a drag, a glide and a jump, not every step of its
        // animated moves: each frame also follows where it stands.
        scheduleUpdate();
        return true;
    }

    // The rows in view, top first.
    const std::vector<Row*>& getRows() const { return m_rows; }
    // The index of getRows()[0].
    int getFirstRow() const { return m_first; }
    int getRowCount() const { return m_count; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    KvClipLayer* getClip() const { return m_clip; }
    // The same, for lists whose public fields name them.
    KvScrollLayer* const& scrollField() const { return m_scroll; }
    KvClipLayer* const& clipField() const { return m_clip; }

    void onScrollY(float offset) override { follow(offset); }
    void update(float) override {
        if (m_scroll) follow(m_scroll->getPositionY());
    }

protected:
    // Replaces the rows by count new ones of rowHeight, shown from the top.
    void showRows(int count, float rowHeight, MakeRow make) {
        // The old rows go with the old layer.
        m_rows.clear();
        m_slots.clear();
        m_first = m_end = 0;
        m_count = std::max(0, count);
        m_rowHeight = rowHeight;
        m_make = std::move(make);
        m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, m_count, m_rowHeight);
        if (!m_scroll) return;
        m_scroll->scrollToTop();
        follow(m_scroll->getPositionY());
    }

private:
    // Rows [first, end) at the layer's offset y.
    std::pair<int, int> inView(float y) const {
        const float frame = m_scroll->getFrameSize().height;
        // How far the content's top stands above the clip's top.
        const float top = y + m_scroll->getContentSize().height - frame;
        if (m_rowHeight <= 0 || !std::isfinite(top)) return {0, 0};
        const float first = std::floor(top / m_rowHeight);
        const float end = std::ceil((top + frame) / m_rowHeight);
        const float count = static_cast<float>(m_count);
        return {static_cast<int>(std::min(std::max(first, 0.0f), count)),
                static_cast<int>(std::min(std::max(end, 0.0f), count))};
    }

    // Makes the rows in view at offset y and drops the rest. The layer reports where it is heading
    // (a spring-back's end, before it runs); the frame's update follows where it really is.
    void follow(float y) {
        if (!m_scroll) return;
        const std::pair<int, int> range = inView(y);
        int first = range.first;
        int end = range.second;
        if (first >= end) first = end = 0;
        if (first == m_first && end == m_end) return;
        std::vector<Row*> slots(static_cast<std::size_t>(end - first), nullptr);
        for (int i = m_first; i < m_end; ++i) {
            Row* row = m_slots[static_cast<std::size_t>(i - m_first)];
            if (!row) continue;
            if (i >= first && i < end)
                slots[static_cast<std::size_t>(i - first)] = row;
            else
                row->removeFromParentAndCleanup(true);
        }
        for (int i = first; i < end; ++i) {
            Row*& slot = slots[static_cast<std::size_t>(i - first)];
            if (slot || (i >= m_first && i < m_end)) continue;
            slot = m_make ? m_make(i) : nullptr;
            if (!slot) continue;
            UnionUi::placeRow(slot, i, m_rowHeight);
            m_scroll->addChild(slot);
        }
        m_slots = std::move(slots);
        m_first = first;
        m_end = end;
        m_rows.clear();
        for (Row* row : m_slots)
            if (row) m_rows.push_back(row);
    }

    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    MakeRow m_make;
    int m_count = 0;
    float m_rowHeight = 0;
    int m_first = 0; // the rows made are [m_first, m_end)
    int m_end = 0;
    std::vector<Row*> m_slots; // row m_first + k, null when it could not be made; children of the layer
    std::vector<Row*> m_rows;  // the made ones, in order
};

} // namespace Korvane
