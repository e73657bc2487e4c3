// The medal ranking's rows in a clipped scroll layer, rebuilt from the top by each show, with the
// arrow below shown while the list is scrolled; a ranking of any length keeps row nodes only near the
// view, refilled as it scrolls. A row's check button reaches the delegate. Owned by the panel; main
// thread only.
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
class WarRankItem;
class WarRankListDelegate;

class WarRankListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static WarRankListNode* create();
    bool init() override;
    void setRes(const std::vector<MedalInfo>& list, int type);
    void show();
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;

    // The row nodes kept, in entry order from getFirstItem().
    const std::vector<WarRankItem*>& getItems() const { return m_rows.rows(); }
    std::size_t getFirstItem() const { return m_rows.first(); }
    eng::Node* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    int getType() const { return m_type; }

    WarRankListDelegate* m_delegate = nullptr; // not owned: the panel

private:
    WarRankListNode() = default;

    std::vector<MedalInfo> m_list;
    int m_type = 1;
    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    eng::Node* m_arrow = nullptr;      // child
    WorldRowList<WarRankItem> m_rows;  // the scroll layer's
};

} // namespace Korvane
