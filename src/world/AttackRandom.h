// The defenders of a city: its name, type, hit points (command 143) and regeneration, the owner's
// flag, the row of NPC corps or players with an attack button each, and a refresh whose cool-down
// the city layer counts. Tag 2; owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/AttackListDelegate.h"
#include "world/WorldConfigRows.h"
#include "world/WorldReplies.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class AttackListNode;
class KvButton;

class AttackRandom : public KvPanelV2, public KvHttpPost1Delegate, public AttackListDelegate {
public:
    static constexpr int kTag = 2;

    static AttackRandom* create(int cityId, bool npc);
    ~AttackRandom() override;

    using KvPanelV2::init;
    bool init(int cityId, bool npc);
    void setData(int cityId);
    void setRspDoGetWarId(const RspDoGetWarId& reply);
    // The countdown shows only while seconds are left.
    void updateTime(int seconds);
    void reqDoWar(int cityId, int defenderId);
    void onAttackListSel(AttackItem* item) override;
    void onHttpPostBack(PostInfo* info) override;

    int getCityId() const { return m_cityId; }
    KvButton* getRefreshButton() const { return m_refresh; }
    AttackListNode* getList() const { return m_list; }
    eng::LabelTTF* getCountdown() const { return m_countdown; }
    eng::LabelTTF* getHpLabel() const { return m_hp; }
    eng::LabelTTF* getRegenerationLabel() const { return m_regeneration; }
    eng::Sprite* getFlag() const { return m_flag; }

private:
    int m_cityId = 0;
    int m_defenderId = 0;
    RspDoGetWarId m_reply;
    CityInfoFromLocal m_info;
    eng::LabelTTF* m_name = nullptr; // children of the content
    eng::LabelTTF* m_type = nullptr;
    eng::LabelTTF* m_hp = nullptr;
    eng::LabelTTF* m_regeneration = nullptr;
    eng::LabelTTF* m_countdown = nullptr;
    eng::Sprite* m_flag = nullptr;
    KvButton* m_refresh = nullptr;
    AttackListNode* m_list = nullptr;
};

} // namespace Korvane
