// What the arena's ladder and log share, written once: a boxed node with a head strip whose rows are
// rebuilt from the records on each show, each row's one button reporting to the node, which hands
// the row to its listener. A list says how it differs: its size, its row's button, where a row goes
// and whom it tells. Main thread only.
#pragma once

#include "ui/KvButton.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvStretchableImage.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

template <class Row, class Info> class SportsRowsNode : public eng::Node, public KvButtonDelegate {
public:
    void onButtonClick(KvButton* button) override {
        for (std::size_t i = 0; i < m_buttons.size(); ++i)
            if (button && m_buttons[i] == button) return selected(m_rows[i]);
    }

    virtual void show(const std::vector<Info>& records) {
        m_records = records;
        m_rowLayer->removeAllChildrenWithCleanup(true);
        m_rows.clear();
        m_buttons.clear();
        for (std::size_t i = 0; i < m_records.size(); ++i) {
            Row* row = Row::create();
            row->setRes(m_records[i]);
            KvButton* button = buttonOf(row);
            if (button) button->m_delegate = this;
            place(row, static_cast<int>(i));
            m_rowLayer->addChild(row);
            m_rows.push_back(row);
            m_buttons.push_back(button);
        }
    }

    const std::vector<Row*>& getRows() const { return m_rows; }
    const std::vector<Info>& getRecords() const { return m_records; }

protected:
    // The node of the given size with its body and head strip, both hanging from its origin.
    bool initRows(const eng::Size& size) {
        if (!eng::Node::init()) return false;
        setContentSize(size);
        eng::Node* body = KvStretchableImage::boxOfFrame("com_box.png", size);
        eng::Node* head = KvStretchableImage::boxOfFrame("com_dialog_head.png", eng::Size(size.width, 24));
        for (eng::Node* part : {body, head}) {
            part->setAnchorPoint(eng::Point(0, 1));
            part->setPosition(0, 0);
            addChild(part);
        }
        m_rowLayer = eng::Node::create();
        addChild(m_rowLayer, 1);
        return true;
    }

    virtual KvButton* buttonOf(Row* row) const = 0;
    // Puts row i where it stands (or starts its way there).
    virtual void place(Row* row, int i) = 0;
    // The row's button was pressed.
    virtual void selected(Row* row) = 0;

private:
    std::vector<Info> m_records;
    std::vector<Row*> m_rows;         // children of the row layer
    std::vector<KvButton*> m_buttons; // index i belongs to row i
    eng::Node* m_rowLayer = nullptr;  // child
};

} // namespace Korvane
