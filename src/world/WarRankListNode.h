// The medal ranking's rows in a clipped scroll layer, rebuilt from the top by each show, with the
// arrow below shown while the list is scrolled; a row's check button reaches the delegate. Owned by
// the panel; main thread only.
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

    const std::vector<WarRankItem*>& getItems() const { return m_items; }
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
    WorldArt::RowWindow m_inView;      // the rows drawn
    std::vector<WarRankItem*> m_items; // the scroll layer's
};

} // namespace Korvane
