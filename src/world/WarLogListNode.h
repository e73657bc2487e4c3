// The war log's rows in a clipped scroll layer, rebuilt from the top by each show, with the arrow
// shown once the list is scrolled. A row's replay button reaches the delegate, once per row in a
// row. Owned by the panel; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"
#include "world/WarReplies.h"
#include "world/WorldArt.h"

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

    const std::vector<WarLogItem*>& getItems() const { return m_items; }
    eng::Node* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }

    WarLogListDelegate* m_delegate = nullptr; // not owned: the panel

private:
    WarLogListNode() = default;

    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    eng::Node* m_arrow = nullptr;      // child
    WorldArt::RowWindow m_inView;      // the rows drawn
    std::vector<WarLogItem*> m_items;  // the scroll layer's
    std::vector<WarLogInfo> m_entries;
    WarLogItem* m_lastSel = nullptr;
};

} // namespace Korvane
