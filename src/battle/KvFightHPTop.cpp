/*
 * Lays out the two halves of the bar and keeps one list of HP entries per side, from which the
 * texts and fills are worked out. Entries are recorded first with setAttPHMax() and setDefPHMax(),
 * and a later showSide() sums them and fixes the side's maximum. From then on change() finds an
 * entry, clamps its new value and has the whole side shown again, so text and fill follow the same
 * sum.
 */
#include "battle/KvFightHPTop.h"

#include "battle/KvFightArt.h"
#include "battle/KvFightBar.h"
#include "battle/KvFigureHP.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelBMFont.h"

#include <algorithm>
#include <cstdio>

namespace Korvane {

KvFightHPTop* KvFightHPTop::create() {
    KvFightHPTop* top = new KvFightHPTop();
    return eng::finishCreate(top, top->init());
}

KvStrokeLabel* KvFightHPTop::addLabel(const char* text, float size, float x) {
    KvStrokeLabel* label =
        KvStrokeLabel::create(text, "Arial", size, eng::Color3B(255, 255, 0), eng::Color3B(0, 0, 0), 1);
    label->setPosition(x, 15);
    addChild(label, 2);
    return label;
}

bool KvFightHPTop::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(560, 23));
    setAnchorPoint(eng::Point(0.5f, 1));
    ignoreAnchorPointForPosition(false);
    // The halves overlap by one unit around the middle at 280: the mirrored one ends at 280.5 and
    // the other starts at 279.5.
    if (KvSprite* left = KvFightArt::addFrame(this, "war_blood_bar.png", eng::Point(280.5f, 12.5f))) {
        left->setFlipX(true);
        left->setAnchorPoint(eng::Point(1, 0.5f));
    }
    if (KvSprite* right = KvFightArt::addFrame(this, "war_blood_bar.png", eng::Point(279.5f, 12.5f)))
        right->setAnchorPoint(eng::Point(0, 0.5f));
    m_green = KvFightBar::create("war_bool_green.png");
    m_green->setPosition(165, 15.5f);
    addChild(m_green, 1);
    m_red = KvFightBar::create("war_bool_red.png");
    m_red->setPosition(395, 15.5f);
    addChild(m_red, 1);
    m_attName = addLabel("", 9, 38);
    m_defName = addLabel("", 9, 522);
    m_attHP = addLabel("0/0", 11, 176);
    m_defHP = addLabel("0/0", 11, 384);
    m_round = eng::LabelBMFont::create("0", "loadnum.fnt");
    if (m_round) {
        m_round->setPosition(280, 15);
        addChild(m_round, 2);
    }
    const float width = eng::Director::instance()->getWinSize().width;
    // Only shrinks: a window 420 wide gives 0.75, and one of 560 or more leaves the scale alone.
    if (width < 560) setScale(width / 560);
    return true;
}

void KvFightHPTop::setAttName(const char* text) {
    m_attName->setString(text ? text : "");
}

void KvFightHPTop::setDefName(const char* text) {
    m_defName->setString(text ? text : "");
}

void KvFightHPTop::setAttPHMax(int unitId, int current, int max) {
    m_att.push_back({unitId, current, max});
}

void KvFightHPTop::setDefPHMax(int unitId, int current, int max) {
    m_def.push_back({unitId, current, max});
}

// Gives the first entry with this id. The pointer holds only until the next entry is added to that
// side, since push_back may move the vector.
KvPH* KvFightHPTop::find(std::vector<KvPH>& side, int unitId) {
    for (KvPH& entry : side) {
        if (entry.unitId == unitId) return &entry;
    }
    return nullptr;
}

void KvFightHPTop::showSide(const std::vector<KvPH>& side, int& max, KvStrokeLabel* label, KvFightBar* bar) {
    // Sums in 64 bits: the server's numbers are not trusted to stay small.
    long long current = 0;
    // Summed while it is still 0 and kept afterwards, so a side's entries must all be added before
    // it is first shown. Entries of 300/500 and 200/400 show 500/900.
    if (max == 0) {
        long long total = 0;
        for (const KvPH& entry : side)
            total += entry.max;
        max = static_cast<int>(std::min<long long>(total, 0x7fffffff));
    }
    for (const KvPH& entry : side)
        current += entry.current;
    const int shown = static_cast<int>(std::max<long long>(0, std::min<long long>(current, 0x7fffffff)));
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", shown, max);
    label->setString(text);
    bar->setPercentage(static_cast<float>(KvFigureHP::percentOf(shown, max)));
}

int KvFightHPTop::change(std::vector<KvPH>& side, int& max, KvStrokeLabel* label, KvFightBar* bar, int unitId,
                         int delta) {
    KvPH* entry = find(side, unitId);
    if (!entry) return -1;
    const long long next = static_cast<long long>(entry->current) + delta;
    // With 120 of 500 left, -200 gives 0 and +600 gives 500; the sum is taken in 64 bits so that
    // the addition cannot overflow.
    entry->current = static_cast<int>(std::max<long long>(0, std::min<long long>(next, entry->max)));
    showSide(side, max, label, bar);
    return entry->current;
}

void KvFightHPTop::setRound(int done) {
    if (!m_round) return;
    // No rounds done shows 50, 12 show 38, and more than 50 show 0.
    const int left = done > kLongestBattle ? 0 : done < 0 ? kLongestBattle : kLongestBattle - done;
    char text[16];
    std::snprintf(text, sizeof text, "%d", left);
    m_round->setString(text);
}

} // namespace Korvane
