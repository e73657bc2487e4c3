// The bar across the top of a replayed battle: both sides' names, their generals' summed HP as
// current and maximum with a green and a red fill, and the rounds left. Made and fed by the playback
// node, added to the playback screen. Main thread only.
#pragma once

#include "battle/KvPH.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class LabelBMFont;
}

namespace Korvane {

class KvFightBar;
class KvStrokeLabel;

class KvFightHPTop : public eng::Node {
public:
    static constexpr int kLongestBattle = 50;

    // Autoreleased, built.
    static KvFightHPTop* create();
    bool init() override;

    void setAttName(const char* text);
    void setDefName(const char* text);
    void setAttPHMax(int unitId, int current, int max);
    void setDefPHMax(int unitId, int current, int max);
    void setAttPH() { showSide(m_att, m_attMax, m_attHP, m_green); }
    void setDefPH() { showSide(m_def, m_defMax, m_defHP, m_red); }
    KvPH* getAttPH(int unitId) { return find(m_att, unitId); }
    KvPH* getDefPH(int unitId) { return find(m_def, unitId); }
    // -1 when the side has no such entry; else the new current, clamped to 0..max.
    int changeAttPH(int unitId, int delta) {
        return change(m_att, m_attMax, m_attHP, m_green, unitId, delta);
    }
    int changeDefPH(int unitId, int delta) { return change(m_def, m_defMax, m_defHP, m_red, unitId, delta); }
    void setRound(int done);

    KvStrokeLabel* getAttHPLabel() const { return m_attHP; }
    KvStrokeLabel* getDefHPLabel() const { return m_defHP; }
    KvStrokeLabel* getAttNameLabel() const { return m_attName; }
    KvStrokeLabel* getDefNameLabel() const { return m_defName; }
    eng::LabelBMFont* getRoundLabel() const { return m_round; }
    KvFightBar* getGreenBar() const { return m_green; }
    KvFightBar* getRedBar() const { return m_red; }

private:
    KvFightHPTop() = default;
    static KvPH* find(std::vector<KvPH>& side, int unitId);
    void showSide(const std::vector<KvPH>& side, int& max, KvStrokeLabel* label, KvFightBar* bar);
    int change(std::vector<KvPH>& side, int& max, KvStrokeLabel* label, KvFightBar* bar, int unitId,
               int delta);
    KvStrokeLabel* addLabel(const char* text, float size, float x);

    KvStrokeLabel* m_attName = nullptr;  // child
    KvStrokeLabel* m_defName = nullptr;  // child
    KvStrokeLabel* m_attHP = nullptr;    // child
    KvStrokeLabel* m_defHP = nullptr;    // child
    eng::LabelBMFont* m_round = nullptr; // child, null without the font
    KvFightBar* m_green = nullptr;       // child
    KvFightBar* m_red = nullptr;         // child
    std::vector<KvPH> m_att;
    std::vector<KvPH> m_def;
    int m_attMax = 0;
    int m_defMax = 0;
};

} // namespace Korvane
