// The attack on a city without listed defenders: its name, type, hit points (command 143) and
// regeneration, the owner's flag, and a siege or an attack (by whether a capital is its country's
// last city) and a retreat. The siege and the attack ask the world scene for the battle. Tag 3;
// owned by its parent; main thread only.
#pragma once

#include "world/AttackPanelBase.h"

namespace Korvane {

class KvButton;
struct RspDoGetWarId;

class AttackPanel : public AttackPanelBase {
public:
    static constexpr int kTag = 3;

    static AttackPanel* create(int cityId);
    using KvPanelV2::init;
    bool init(int cityId);
    void setData(int cityId);
    void refresh();
    // Attacks with the NPC troops when the city is neutral, then closes.
    void reqDoWar(int cityId, int defenderId);
    // The panel shows no defenders: the reply changes nothing.
    void setRspDoGetWarId(const RspDoGetWarId& reply) { (void)reply; }
    void onButtonClick(KvButton* button) override;

    KvButton* getSiegeButton() const { return m_siege; }
    KvButton* getAttackButton() const { return m_attack; }
    KvButton* getRetreatButton() const { return m_retreat; }
    eng::Sprite* getPicture() const { return m_picture; }

private:
    eng::Sprite* m_picture = nullptr; // children of the content
    KvButton* m_siege = nullptr;
    KvButton* m_attack = nullptr;
    KvButton* m_retreat = nullptr;
    eng::LabelTTF* m_name2 = nullptr;
};

} // namespace Korvane
