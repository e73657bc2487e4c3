// A walker of the home city's roads. Random choices use lrand48 reduced by the modulo, so a seeded
// run walks the same way every time.
#include "home/KvWalkMan.h"

#include "model/KvBuildId.h"
#include "model/KvHomeInfo.h"

#include "engine/Node.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Korvane {

// Moves a figure from road tile to road tile and picks the next tile on each arrival. randRoad
// puts it on a random tile through setRoad, which either keeps it going straight or leaves the
// choice to chooseAtRandom; turnTo then sets the direction, animation and step. autoMove advances
// it one step per call towards m_next and calls setRoad again once it is there. A null m_next
// means standing still. Tiles are held as plain pointers, so forgetRoad must be called for a tile
// that goes away.
const int KvWalkMan::WalkKind0[8] = {0, 1, 2, 3, 4, 5, 9, 10};
const int KvWalkMan::WalkKind1[5] = {1, 2, 3, 4, 5};
const int KvWalkMan::WalkKind2[3] = {6, 7, 8};

namespace {

constexpr int kFrames = 8;
constexpr float kFrameDelay = 0.083f;
// Part of the distance between two tile centres covered by one autoMove call: centres 60 by 30
// apart give steps of 0.6 by 0.3.
constexpr float kStepShare = 0.01f;
// Restarts on another random road within one arrival before the walker gives up and stands still:
// only a model whose road sides disagree with its tiles gets there.
constexpr int kMaxRestarts = 8;

// Direction d walks towards side kSideOf[d]; the mapping is its own inverse.
constexpr int kSideOf[4] = {2, 3, 0, 1};

std::string animationName(int kind, int direction) {
    char name[32];
    std::snprintf(name, sizeof name, "walkman_%d_%d", kind, direction);
    return name;
}

} // namespace

KvWalkMan* KvWalkMan::ManWithKind(eng::Node* parent, int kind, int type) {
    auto* man = new KvWalkMan();
    if (!man->create(parent, kind, type)) {
        man->release();
        return nullptr;
    }
    man->autorelease();
    return man;
}

bool KvWalkMan::create(eng::Node* parent, int kind, int type) {
    m_kind = kind;
    m_type = type;
    m_parent = parent;
    setAnchorPoint(eng::Point(0.5f, 0));
    char first[32];
    std::snprintf(first, sizeof first, "walkman_%d_0", kind);
    if (!KvCartoonEx::init(first, kFrames, nullptr, kFrameDelay)) return false;
    // Added before the first road is drawn, because turnTo sets the drawing order only while the
    // walker is a child of m_parent.
    if (parent) parent->addChild(this, 0);
    randRoad();
    return true;
}

// Kinds 5 to 8 stand on the point itself, the others 5 further right and up: (100, 40) becomes
// (105, 45) for kind 2 and stays for kind 6. autoMove shifts its target the same way, so both
// sides of its comparison agree.
eng::Point KvWalkMan::offSetPt(const eng::Point& point) const {
    if (m_kind >= 5 && m_kind <= 8) return point;
    return eng::Point(point.x + 5, point.y + 5);
}

void KvWalkMan::randRoad() {
    // With no direction setRoad skips the straight-on and dead-end cases, and turnTo cannot return
    // early for an unchanged direction.
    m_direction = -1;
    KvBuildId* tile = KvHomeInfo::getHomeInfo()->getRandRoad();
    if (!tile) {
        // No road with a neighbour is left: the walker waits, hidden, for nothing.
        m_current = nullptr;
        m_next = nullptr;
        setVisible(false);
        return;
    }
    setRoad(tile);
}

void KvWalkMan::forgetRoad(const KvBuildId* tile) {
    if (!tile || (tile != m_current && tile != m_next)) return;
    // Both pointers are cleared even if only one matched, so no stale tile is left when randRoad
    // finds none. The home's data should have dropped the tile by now, or it could be drawn again.
    m_current = nullptr;
    m_next = nullptr;
    randRoad();
}

void KvWalkMan::setRoad(KvBuildId* tile) {
    if (!tile) return;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    m_current = tile;
    setPosition(offSetPt(tile->getCenterPt()));
    // Also guards the index into kSideOf, as the direction is -1 after randRoad.
    const bool walking = m_direction >= 0 && m_direction <= 3;
    bool straightCell = false;
    eng::Point cell;
    if (walking && tile->roadSides[kSideOf[m_direction]]) {
        cell = tile->sideCells[kSideOf[m_direction]];
        straightCell = !(cell.x == 0 && cell.y == 0);
    }
    if (straightCell) {
        KvBuildId* ahead = home->sideIsRoad(cell);
        if (ahead) {
            // A tile with two road sides is always crossed straight when a road lies ahead. With
            // three or more that happens four times in five; otherwise the draw below may pick any
            // open side, the one ahead or behind included.
            bool straight = false;
            if (tile->roadCount == 2)
                straight = true;
            else if (tile->roadCount >= 3)
                straight = lrand48() % 5 != 0;
            if (straight) {
                // Direction, animation and m_step carry over from the last tile, so turnTo is not
                // needed and only the drawing order changes.
                m_next = ahead;
                if (m_parent && getParent() == m_parent) m_parent->reorderChild(this, ahead->zOrder);
                return;
            }
        }
    } else if (walking && tile->roadCount == 1) {
        // A dead end: the walker vanishes and comes back as another figure. The new look is drawn
        // first because offSetPt depends on the kind, so the position has to be set again after
        // it. The pause lasts 1 to 359 calls of autoMove.
        newLook();
        setPosition(offSetPt(tile->getCenterPt()));
        setVisible(false);
        m_pause = static_cast<std::uint16_t>(lrand48() % 359 + 1);
    }
    chooseAtRandom();
}

// Each draw is taken modulo the length of its table, so the two must change together. The
// animation name needs a direction from 0 to 3, which setRoad has checked.
void KvWalkMan::newLook() {
    switch (m_type) {
    case 0:
        m_kind = WalkKind0[lrand48() % 8];
        break;
    case 1:
        m_kind = WalkKind1[lrand48() % 5];
        break;
    default:
        m_kind = WalkKind2[lrand48() % 3];
        break;
    }
    changeAni(animationName(m_kind, m_direction).c_str(), kFrames, nullptr, kFrameDelay);
}

void KvWalkMan::restartElsewhere() {
    // Bounded: a city whose every road leads nowhere stops the walker instead of recursing on.
    if (m_restarts >= kMaxRestarts) {
        m_next = nullptr;
        return;
    }
    // randRoad can come back here through setRoad and chooseAtRandom, so this counts nested
    // restarts. It is back at its old value on return, and the next arrival has the full allowance
    // again.
    ++m_restarts;
    randRoad();
    --m_restarts;
}

void KvWalkMan::chooseAtRandom() {
    KvBuildId* tile = m_current;
    if (!tile || tile->roadCount == 0) {
        // A tile whose road sides are all gone leaves nothing to draw from.
        restartElsewhere();
        return;
    }
    // Picks the k-th open side. With sides 0, 2 and 3 open and k = 1, side 0 lowers k to 0, side 1
    // is skipped and side 2 is taken, which is direction 0. If roadCount exceeds the open sides,
    // side can stay -1 and the walker restarts elsewhere.
    int k = static_cast<int>(lrand48() % tile->roadCount);
    int side = -1;
    for (int s = 0; s < 4; ++s) {
        if (!tile->roadSides[s]) continue;
        if (k-- == 0) {
            side = s;
            break;
        }
    }
    KvBuildId* next = side >= 0 ? KvHomeInfo::getHomeInfo()->sideIsRoad(tile->sideCells[side]) : nullptr;
    if (!next) {
        restartElsewhere();
        return;
    }
    m_next = next;
    turnTo(kSideOf[side]);
}

void KvWalkMan::turnTo(int direction) {
    if (m_parent && getParent() == m_parent) m_parent->reorderChild(this, m_next->zOrder);
    if (direction == m_direction) return;
    changeAni(animationName(m_kind, direction).c_str(), kFrames, nullptr, kFrameDelay);
    m_direction = direction;
    // During a pause the animation is not started here; autoMove does that when the count reaches
    // 0.
    if (m_pause == 0) play(true);
    const eng::Point from = m_current->getCenterPt();
    const eng::Point to = m_next->getCenterPt();
    // Holds sizes without signs; autoMove adds or subtracts them by direction. Directions 0 and 3
    // go right, 1 and 2 left, 0 and 1 down, 2 and 3 up.
    m_step = eng::Point(std::fabs(to.x - from.x) * kStepShare, std::fabs(to.y - from.y) * kStepShare);
}

void KvWalkMan::autoMove() {
    if (!m_next) return;
    if (m_pause > 0) {
        if (--m_pause == 0) play(true);
        return;
    }
    // Arrival is judged by x alone, since every direction changes x. A step may overshoot a
    // little; setRoad then puts the walker at the tile's centre, so the error does not add up.
    const float target = offSetPt(m_next->anchor()).x;
    const eng::Point at = getPosition();
    switch (m_direction) {
    case 0:
        if (at.x < target)
            setPosition(eng::Point(at.x + m_step.x, at.y - m_step.y));
        else
            setRoad(m_next);
        break;
    case 3:
        if (at.x < target)
            setPosition(eng::Point(at.x + m_step.x, at.y + m_step.y));
        else
            setRoad(m_next);
        break;
    case 1:
        if (at.x > target)
            setPosition(eng::Point(at.x - m_step.x, at.y - m_step.y));
        else
            setRoad(m_next);
        break;
    case 2:
        if (at.x > target)
            setPosition(eng::Point(at.x - m_step.x, at.y + m_step.y));
        else
            setRoad(m_next);
        break;
    default:
        break;
    }
}

} // namespace Korvane
