// The card of one army over a replayed battle: portrait, level, name, three skill icons, the count of
// living soldiers and the anger, each with its bar. Attacker cards stand at the left window edge,
// defender cards at the right. Made and fed by the playback node; the army record is the node's copy.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <cstdint>

namespace Korvane {

class KvFightBar;
class KvFigure;
class KvSprite;
struct KvArmyInfo;
struct KvArmySoldier;
struct KvRoundMpData;

class KvGeneralHead : public eng::Node {
public:
    // Autoreleased, empty until setArmy.
    static KvGeneralHead* create();
    ~KvGeneralHead() override;

    // mode 0 attacker, 1 defender.
    void setArmy(KvArmyInfo* army, int mode);
    bool dieSoldier(const KvArmySoldier* unit);
    bool setMP(const KvRoundMpData& entry);
    bool showSkill(const KvArmySoldier* unit, int skillId);

    KvArmyInfo* getArmy() const { return m_army; }
    std::uint16_t getAlive() const { return m_alive; }
    int getAnger() const { return m_anger; }
    KvFightBar* getSoldierBar() const { return m_soldierBar; }
    KvFightBar* getAngerBar() const { return m_angerBar; }
    eng::Node* getSoldierLabel() const { return m_soldierLabel; }
    eng::Node* getAngerLabel() const { return m_angerLabel; }
    KvSprite* getPortrait() const { return m_portrait; }
    KvSprite* getOverMark() const { return m_over; }
    KvSprite* getSkillIcon(int i) const { return i >= 0 && i < 3 ? m_skills[i] : nullptr; }

    // The army's general figure, set by the playback; not owned.
    KvFigure* m_figure = nullptr;

private:
    KvGeneralHead() = default;
    int unitCount() const;
    void showSoldiers();
    void showAnger();

    KvSprite* m_portrait = nullptr; // child
    KvSprite* m_over = nullptr;     // child
    KvSprite* m_skills[3] = {nullptr, nullptr, nullptr};
    eng::Node* m_soldierLabel = nullptr; // child
    eng::Node* m_angerLabel = nullptr;   // child
    KvArmyInfo* m_army = nullptr;        // not owned
    KvFightBar* m_soldierBar = nullptr;  // child
    KvFightBar* m_angerBar = nullptr;    // child
    std::uint16_t m_alive = 0;
    int m_anger = 0;
};

} // namespace Korvane
