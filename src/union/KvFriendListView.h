// What the friends window's three lists share: a recycling table of player rows over one of the
// friends model's lists, the "more" arrow, the row buttons reported to the window and, for the lists
// that can delete, the confirmed delete. The list keeps a reference to the model's list it shows, so
// a logout that drops the model's lists leaves it a valid (stale) array. Main thread only.
#pragma once

#include "model/CallbackFriendDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvTableViewDelegate.h"

#include "engine/Node.h"

namespace eng {
class Array;
}

namespace Korvane {

class FriendInfo;
class KvFriendTabDelegate;
class KvSprite;

class KvFriendListView : public eng::Node,
                         public KvButtonDelegate,
                         public KvTableViewDelegate,
                         public KvDialogDelegate,
                         public CallbackFriendDelegate {
public:
    static constexpr float kRowHeight = 50;
    static constexpr int kConfirmTag = 1;
    static constexpr int kFailedTag = 2;

    ~KvFriendListView() override;

    float tableViewRowHeight(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;
    int tableViewRowCount(KvTableView* view) override;
    void onButtonClick(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onRelation(relation kind, bool success) override;

    void setTabDelegate(KvFriendTabDelegate* delegate) { m_tabDelegate = delegate; }
    KvTableView* getTableView() const { return m_tableView; }
    KvSprite* getMoreArrow() const { return m_more; }
    eng::Array* getSource() const { return m_source; }
    FriendInfo* getSelected() const { return m_selected; }

protected:
    KvFriendListView() = default;
    // Builds the view over the list (null reads as empty) with rows of the mode; deleteKind is the
    // relation the delete waits for (DelFriend, DelBlack) or CheckRelation for a list that cannot delete.
    bool initWith(eng::Array* source, int rowMode, relation deleteKind, bool wiresBeauty);

private:
    void askDelete(FriendInfo* info);
    void setSelected(FriendInfo* info);

    KvTableView* m_tableView = nullptr; // child
    KvSprite* m_more = nullptr;         // child
    eng::Array* m_source = nullptr;     // retained: the model's list
    FriendInfo* m_selected = nullptr;   // retained
    int m_deleteIndex = -1;
    int m_deleteUid = -1;
    KvFriendTabDelegate* m_tabDelegate = nullptr; // not owned: the window
    int m_rowMode = 0;
    relation m_deleteKind = relation::CheckRelation;
    bool m_wiresBeauty = false;
};

} // namespace Korvane
