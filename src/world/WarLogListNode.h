// The war log's rows in a clipped scroll layer, rebuilt from the top by each show, with the arrow
// shown once the list is scrolled. A log of any length keeps row nodes only near the view, refilled
// as it scrolls. A row's replay button reaches the delegate, once per entry in a row. Owned by the
// panel; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"
#include "world/WarReplies.h"
#include "world/WorldArt.h"
#include "world/WorldRowList.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class WarLogItem;
class WarLogListDelegate;

class WarLogListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static WarLogListNode* create();
    bool init() override;
    void setRes(const std::vector<WarLogInfo>& entries) { m_entries = entries; }
    void show();
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;

    // The row nodes kept, in entry order from getFirstItem().
    const std::vector<WarLogItem*>& getItems() const { return m_rows.rows(); }
    std::size_t getFirstItem() const { return m_rows.first(); }
    std::size_t getEntryCount() const { return m_entries.size(); }
    eng::Node* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }

    WarLogListDelegate* m_delegate = nullptr; // not owned: the panel

private:
    WarLogListNode() = default;

    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    eng::Node* m_arrow = nullptr;      // child
    WorldRowList<WarLogItem> m_rows;   // the scroll layer's
    std::vector<WarLogInfo> m_entries;
    // The entry chosen last; none (the entry count) after a show.
    std::size_t m_lastSel = 0;
};

} // namespace Korvane
