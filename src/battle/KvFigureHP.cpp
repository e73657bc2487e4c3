/*
 * Draws the bar over a unit figure and turns raw values into fill percentages. setHP and setAnger
 * store the maximum and create the fills; changeHP and changeAnger later divide by that stored
 * maximum, so they do nothing until the matching setter has run. The kind given at creation fixes
 * the size and chooses the pictures setHP uses.
 */
#include "battle/KvFigureHP.h"

#include "battle/KvFightArt.h"
#include "battle/KvFightBar.h"
#include "ui/KvSprite.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

#include <cstdio>

namespace Korvane {

KvFigureHP* KvFigureHP::create(int kind) {
    KvFigureHP* bar = new KvFigureHP();
    return eng::finishCreate(bar, bar->init(kind));
}

bool KvFigureHP::init(int kind) {
    if (!eng::Node::init()) return false;
    m_kind = static_cast<std::uint8_t>(kind);
    setAnchorPoint(eng::Point(0.5f, 1));
    setContentSize(kind == 1 ? eng::Size(44, 13) : eng::Size(16, 2));
    return true;
}

// Widens before multiplying, so value * 100 cannot overflow an int. The division drops the
// fraction: 7 of 30 is 700 / 30, shown as 23.
int KvFigureHP::percentOf(int value, int max) {
    if (max == 0) return 0;
    return static_cast<int>(static_cast<long long>(value) * 100 / max);
}

// Keeps a sliver visible for a survivor: 1 of 300 rounds down to 0 and is raised to 5, while a
// value of 0 stays 0.
int KvFigureHP::shownPercent(int value, int max) {
    int percent = percentOf(value, max);
    if (value > 0 && percent < 5) percent = 5;
    return percent;
}

void KvFigureHP::setHP(int hp, int max, int mode) {
    m_maxHP = max;
    // The pictures depend on mode, so a repeated call drops the old pair and builds a new one.
    if (m_hpBackground) m_hpBackground->removeFromParent();
    if (m_hpBar) m_hpBar->removeFromParent();
    const char* background;
    const char* fill;
    eng::Point at;
    if (m_kind == 1) {
        background = mode == 0 ? "war_emeny_g_hp_di.png" : "war_me_g_hp_di.png";
        fill = mode == 0 ? "war_me_g_hp.png" : "war_emeny_g_hp.png";
        m_hpBackground = KvFightArt::addFrame(this, background, eng::Point(22, 6.5f));
        at = eng::Point(27.5f, 6.5f);
    } else {
        m_hpBackground = KvFightArt::addFrame(this, "war_solder_hp_di.png", eng::Point(8, 1));
        fill = mode == 0 ? "war_solder_hp_green.png" : "war_solder_hp_red.png";
        at = eng::Point(8, 1);
    }
    m_hpBar = KvFightBar::create(fill);
    m_hpBar->setPosition(at);
    addChild(m_hpBar, 1);
    m_hpBar->setPercentage(static_cast<float>(percentOf(hp, max)));
}

void KvFigureHP::setAnger(int anger, int max) {
    m_maxAnger = max;
    // The anger picture is the same for both modes, so the bar is made once and later calls just
    // move its fill.
    if (!m_angerBar) {
        m_angerBar = KvFightBar::create("war_anger.png");
        m_angerBar->setPosition(27, 3);
        addChild(m_angerBar, 1);
    }
    m_angerBar->setPercentage(static_cast<float>(percentOf(anger, max)));
}

void KvFigureHP::changeHP(int hp) {
    if (m_hpBar) m_hpBar->setPercentage(static_cast<float>(shownPercent(hp, m_maxHP)));
}

void KvFigureHP::changeAnger(int anger) {
    if (m_angerBar) m_angerBar->setPercentage(static_cast<float>(shownPercent(anger, m_maxAnger)));
}

void KvFigureHP::setLV(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", level);
    if (!m_level) {
        m_level = eng::LabelTTF::create(text, "Arial", 8);
        m_level->setColor(eng::Color3B(255, 255, 0));
        m_level->setAnchorPoint(eng::Point(0.5f, 0));
        m_level->setPosition(6, 1.5f);
        addChild(m_level, 2);
        return;
    }
    m_level->setString(text);
}

} // namespace Korvane
