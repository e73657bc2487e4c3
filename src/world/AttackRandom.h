// The defenders of a city: its name, type, hit points (command 143) and regeneration, the owner's
// flag, the row of NPC corps or players with an attack button each, and a refresh whose cool-down
// the city layer counts. Tag 2; owned by its parent; main thread only.
#pragma once

#include "world/AttackListDelegate.h"
#include "world/AttackPanelBase.h"
#include "world/WorldReplies.h"

namespace Korvane {

class AttackListNode;
class KvButton;

class AttackRandom : public AttackPanelBase, public AttackListDelegate {
public:
    static constexpr int kTag = 2;

    static AttackRandom* create(int cityId, bool npc);
    using KvPanelV2::init;
    bool init(int cityId, bool npc);
    void setData(int cityId);
    void setRspDoGetWarId(const RspDoGetWarId& reply);
    // The countdown shows only while seconds are left.
    void updateTime(int seconds);
    void reqDoWar(int cityId, int defenderId);
    void onAttackListSel(AttackItem* item) override;

    KvButton* getRefreshButton() const { return m_refresh; }
    AttackListNode* getList() const { return m_list; }
    eng::LabelTTF* getCountdown() const { return m_countdown; }

private:
    RspDoGetWarId m_reply;
    eng::LabelTTF* m_countdown = nullptr; // children of the content
    KvButton* m_refresh = nullptr;
    AttackListNode* m_list = nullptr;
};

} // namespace Korvane
