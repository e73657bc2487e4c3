// The open teams of the selected stage, one row each, with the create and quick-join buttons under
// them. A row's join button joins that team; quick-join takes the first team that is not full.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvTableViewDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvTableView;
class KvYangSanListDelegate;

class KvYangSanList : public eng::Node, public KvButtonDelegate, public KvTableViewDelegate {
public:
    static constexpr float kWidth = 238;
    static constexpr float kHeight = 260;
    // Rows up to this index fade in when first made.
    static constexpr unsigned kFadedRows = 5;

    // Autoreleased; null when the list cannot be built.
    static KvYangSanList* create(KvYangSanListDelegate* delegate);
    bool init() override;
    // The model's teams again, at the same scroll place.
    void refresh();

    void onButtonClick(KvButton* button) override;
    float tableViewRowHeight(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;
    int tableViewRowCount(KvTableView* view) override;

    KvButton* getCreateButton() const { return m_create; }
    KvButton* getQuickJoinButton() const { return m_quickJoin; }
    KvTableView* getTable() const { return m_table; }

    KvYangSanListDelegate* m_delegate = nullptr; // not owned

private:
    KvYangSanList() = default;

    KvButton* m_create = nullptr;    // child
    KvButton* m_quickJoin = nullptr; // child
    KvTableView* m_table = nullptr;  // child
};

} // namespace Korvane
