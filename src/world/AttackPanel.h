// The attack on a city without listed defenders: its name, type, hit points (command 143) and
// regeneration, the owner's flag, and a siege or an attack (by whether a capital is its country's
// last city) and a retreat. The siege and the attack ask the world scene for the battle. Tag 3;
// owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/WorldConfigRows.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;
struct RspDoGetWarId;

class AttackPanel : public KvPanelV2, public KvHttpPost1Delegate {
public:
    static constexpr int kTag = 3;

    static AttackPanel* create(int cityId);
    ~AttackPanel() override;

    using KvPanelV2::init;
    bool init(int cityId);
    void setData(int cityId);
    void refresh();
    void reqGetCityHp(int cityId);
    // Attacks with the NPC troops when the city is neutral, then closes.
    void reqDoWar(int cityId, int defenderId);
    // The panel shows no defenders: the reply changes nothing.
    void setRspDoGetWarId(const RspDoGetWarId& reply) { (void)reply; }

    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;

    int getCityId() const { return m_cityId; }
    const CityInfoFromLocal& getInfo() const { return m_info; }
    KvButton* getSiegeButton() const { return m_siege; }
    KvButton* getAttackButton() const { return m_attack; }
    KvButton* getRetreatButton() const { return m_retreat; }
    eng::Sprite* getPicture() const { return m_picture; }
    eng::Sprite* getFlag() const { return m_flag; }
    eng::LabelTTF* getHpLabel() const { return m_hp; }
    eng::LabelTTF* getRegenerationLabel() const { return m_regeneration; }

private:
    int m_cityId = 0;
    int m_defenderId = 0;
    CityInfoFromLocal m_info;
    eng::Sprite* m_picture = nullptr; // children of the content
    eng::Sprite* m_flag = nullptr;
    KvButton* m_siege = nullptr;
    KvButton* m_attack = nullptr;
    KvButton* m_retreat = nullptr;
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_name2 = nullptr;
    eng::LabelTTF* m_type = nullptr;
    eng::LabelTTF* m_hp = nullptr;
    eng::LabelTTF* m_regeneration = nullptr;
};

} // namespace Korvane
