// The management window's list: one row per kind of the tab that has a built building; a tapped kind
// scrolls to the top and opens into a table of its buildings under a header row, which closes it
// again. Holds the map layer's building nodes without owning them. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"
#include "ui/KvTableViewDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvBDManaListDelegate;
class KvBuild;
class KvClipLayer;
class KvManaItem;
class KvScrollLayer;
class KvSprite;
class KvTableView;
struct KvBuildRes;

class KvBDManaList : public eng::Node,
                     public KvScrollYDelegate,
                     public KvButtonDelegate,
                     public KvTableViewDelegate {
public:
    static KvBDManaList* create(const std::vector<KvBuild*>& list, KvBDManaListDelegate* delegate);
    KvBDManaList() = default;
    ~KvBDManaList() override;
    using eng::Node::init;
    bool init(const std::vector<KvBuild*>& list);

    void showBuild(int tab);
    void updateTime();
    // Appends the nodes of the kind whose level is not 0.
    void getBuildList(const KvBuildRes* kind, std::vector<KvBuild*>& list) const;
    void moveOverCall();
    void collapse();

    void onButtonClick(KvButton* button) override;
    float tableViewRowHeight(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;
    int tableViewRowCount(KvTableView* view) override;

    const std::vector<KvManaItem*>& getRows() const { return m_rows; }
    KvManaItem* getSelected() const { return m_selected; }
    KvManaItem* getHeader() const { return m_header; }
    KvTableView* getTableView() const { return m_tableView; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    KvClipLayer* getClip() const { return m_clip; }
    eng::Node* getMarker() const { return m_marker; }

    KvBDManaListDelegate* m_delegate = nullptr; // not owned: the panel

private:
    void select(KvManaItem* row);

    std::vector<KvBuild*> m_nodes;      // not owned: the map layer's
    std::vector<KvManaItem*> m_rows;    // children of the scroll layer
    KvManaItem* m_selected = nullptr;   // one of the rows
    eng::Node* m_marker = nullptr;      // retained; child of a row while shown
    KvClipLayer* m_clip = nullptr;      // child
    KvScrollLayer* m_scroll = nullptr;  // child of the clip layer
    KvManaItem* m_header = nullptr;     // child while a kind is open
    KvTableView* m_tableView = nullptr; // child while a kind is open
    std::vector<KvBuild*> m_expanded;   // the open kind's nodes
};

} // namespace Korvane
