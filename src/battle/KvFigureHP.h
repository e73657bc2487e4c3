// The bar over a unit figure: HP fill on its background and, for a general, the anger fill and the
// level. A zero maximum shows an empty bar; a living unit never shows less than 5 %. Main thread only.
#pragma once

#include "engine/Node.h"

#include <cstdint>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvFightBar;

class KvFigureHP : public eng::Node {
public:
    // Autoreleased; kind 1 is a general's large bar.
    static KvFigureHP* create(int kind);

    using eng::Node::init;
    bool init(int kind);
    void setHP(int hp, int max, int mode);
    void setAnger(int anger, int max);
    void changeHP(int hp);
    void changeAnger(int anger);
    void setLV(int level);

    // hp x 100 / max in integers, 0 for a maximum of 0 (no overflow for any int).
    static int percentOf(int value, int max);

    KvFightBar* getHPBar() const { return m_hpBar; }
    KvFightBar* getAngerBar() const { return m_angerBar; }
    eng::LabelTTF* getLevelLabel() const { return m_level; }
    int getMaxHP() const { return m_maxHP; }
    int getMaxAnger() const { return m_maxAnger; }

private:
    KvFigureHP() = default;
    // The percentage a change shows: at least 5 for a positive value.
    static int shownPercent(int value, int max);

    KvFightBar* m_hpBar = nullptr;       // child
    KvFightBar* m_angerBar = nullptr;    // child
    eng::Node* m_hpBackground = nullptr; // child
    eng::LabelTTF* m_level = nullptr;    // child
    int m_maxHP = 0;
    int m_maxAnger = 0;
    std::uint8_t m_kind = 0;
};

} // namespace Korvane
