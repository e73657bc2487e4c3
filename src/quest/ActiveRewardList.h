// The tier list of the event-reward window: one row per tier in a fresh scroll layer on each show,
// and a bobbing arrow while the list is scrolled. Pictures are cached under the list. Main thread only.
#pragma once

#include "model/ItemInfo.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class ActiveRewardItem;
class KvClipLayer;
class KvScrollLayer;
class KvSprite;

class ActiveRewardList : public eng::Node, public KvScrollYDelegate {
public:
    static constexpr float kRowStep = 48;

    static ActiveRewardList* create(int rewardType);
    ~ActiveRewardList() override;
    bool init() override;

    void setRes(const std::vector<ItemInfo>& tiers) { m_tiers = tiers; }
    void show();
    void clearChoose() {}
    void onScrollY(float offset) override;
    virtual int getRewardType() const { return m_rewardType; }
    virtual void setRewardType(int type) { m_rewardType = type; }

    const std::vector<ItemInfo>& getTiers() const { return m_tiers; }
    const std::vector<ActiveRewardItem*>& getItems() const { return m_items; }
    KvSprite* getArrow() const { return m_arrow; }

private:
    ActiveRewardList() = default;

    int m_rewardType = 1;
    std::vector<ItemInfo> m_tiers;
    std::vector<ActiveRewardItem*> m_items;
    KvClipLayer* m_clip = nullptr;
    KvScrollLayer* m_scroll = nullptr;
    KvSprite* m_arrow = nullptr;
};

} // namespace Korvane
