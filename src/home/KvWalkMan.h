// A little figure walking the road tiles of the home city map from tile centre to tile centre,
// turning at random at bends and crossings and vanishing for a while at dead ends. Pure presentation:
// it reads the model's roads and changes nothing. A child of the map's building sheet; the map layer
// moves it every frame. Main thread only.
#pragma once

#include "ui/KvCartoonEx.h"

#include "engine/Geometry.h"

#include <cstdint>

namespace eng {
class Node;
}

namespace Korvane {

class KvBuildId;

class KvWalkMan : public KvCartoonEx {
public:
    static const int WalkKind0[8];
    static const int WalkKind1[5];
    static const int WalkKind2[3];

    // Autoreleased walker added to the parent and set on a random road.
    static KvWalkMan* ManWithKind(eng::Node* parent, int kind, int type);

    bool create(eng::Node* parent, int kind, int type);
    void randRoad();
    void setRoad(KvBuildId* tile);
    void autoMove();
    eng::Point offSetPt(const eng::Point& point) const;
    // The road tile is leaving the model: a walker on it or heading to it starts again elsewhere.
    void forgetRoad(const KvBuildId* tile);

    int getKind() const { return m_kind; }
    int getDirection() const { return m_direction; }
    int getType() const { return m_type; }
    KvBuildId* getCurrent() const { return m_current; }
    KvBuildId* getNext() const { return m_next; }
    const eng::Point& getStep() const { return m_step; }
    std::uint16_t getPause() const { return m_pause; }

private:
    KvWalkMan() = default;
    void chooseAtRandom();
    // Starts again on a random road, or stops when restarts keep finding no way on.
    void restartElsewhere();
    void turnTo(int direction);
    void newLook();

    int m_kind = 0;
    int m_direction = -1;
    int m_type = 0;
    KvBuildId* m_current = nullptr; // not owned
    KvBuildId* m_next = nullptr;    // not owned
    eng::Node* m_parent = nullptr;  // not owned
    eng::Point m_step;
    std::uint16_t m_pause = 0;
    // Random restarts nested inside the current arrival.
    int m_restarts = 0;
};

} // namespace Korvane
