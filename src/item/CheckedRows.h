// What the forging lists whose rows carry a check box share: building a row's button and box, and the
// choice of one row, whose box is the only one ticked (a hidden box never is). The rows are the list's
// children; the choice keeps pointers to them only until the next clear. Main thread only.
#pragma once

#include "ui/KvCheckBox.h"

#include "engine/Node.h"

#include <functional>
#include <vector>

namespace Korvane {

class KvButton;

// Sizes a row (screen width - 274) x 20, anchored top-left, and adds its transparent button across
// its left, buttonInset shorter than the row, and its check box, which clicks never reach; false when
// the button cannot be made.
bool buildCheckedRow(eng::Node* row, float buttonInset, KvButton*& button, KvCheckBox*& check);

// Row gives getButton(), getCheck() (or null) and its index m_index.
template <typename Row> class CheckedRows {
public:
    // Told with each row chosen.
    std::function<void(Row*)> onChoose;

    const std::vector<Row*>& rows() const { return m_rows; }
    Row* current() const { return m_current; }
    int index() const { return m_index; }

    // Removes the rows from their parent and forgets them and the choice.
    void clear() {
        for (Row* row : m_rows)
            row->removeFromParent();
        m_rows.clear();
        m_checks.clear();
        m_current = nullptr;
        m_index = -1;
    }
    void add(Row* row) {
        m_rows.push_back(row);
        m_checks.push_back(row->getCheck());
    }
    // A row's button chooses that row unless it is the chosen one or hidden; false for any other button.
    bool press(const KvButton* button) {
        for (Row* row : m_rows) {
            if (button != row->getButton()) continue;
            if (row != m_current && row->isVisible()) choose(row);
            return true;
        }
        return false;
    }
    // Negative (or no rows) clears the choice; otherwise the index, clamped to the last row, is chosen
    // when its row is not the chosen one.
    void setChoose(int index) {
        if (index < 0 || m_rows.empty()) {
            m_index = -1;
            m_current = nullptr;
            untick();
            return;
        }
        m_index = index >= static_cast<int>(m_rows.size()) ? static_cast<int>(m_rows.size()) - 1 : index;
        resetChoose();
    }
    void resetChoose() {
        if (m_index < 0 || m_index >= static_cast<int>(m_rows.size())) return;
        Row* row = m_rows[static_cast<std::size_t>(m_index)];
        if (row != m_current) choose(row);
    }

private:
    void untick() {
        for (KvCheckBox* box : m_checks)
            if (box && box->isCheck()) box->setCheck(false);
    }
    void choose(Row* row) {
        m_current = row;
        m_index = row->m_index;
        untick();
        if (row->getCheck() && row->getCheck()->isVisible()) row->getCheck()->setCheck(true);
        if (onChoose) onChoose(row);
    }

    std::vector<Row*> m_rows;          // the list's children
    std::vector<KvCheckBox*> m_checks; // the rows' boxes, null where a row has none
    Row* m_current = nullptr;
    int m_index = -1;
};

} // namespace Korvane
