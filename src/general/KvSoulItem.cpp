/*
 * Draws one soul as a button with a radial bar and a quality word stacked over its centre. init
 * builds the parts with placeholder pictures, and setRes later moves the item to its point, swaps
 * the pictures that depend on index and quality, and sets the bar from progressOf. The soul is
 * kept by pointer, so it must outlive its use through getSoul.
 */
#include "general/KvSoulItem.h"

#include "engine/FinishCreate.h"
#include "engine/ProgressTimer.h"
#include "general/GeneralUi.h"
#include "general/SoulPoint.h"
#include "model/KvSoulInfo.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include <algorithm>

namespace Korvane {

namespace {

// The radial bar over the named picture, centred at z-order 1, or null without the picture.
eng::ProgressTimer* radialBar(eng::Node* parent, const std::string& frame, const eng::Point& centre) {
    KvSprite* picture = KvSprite::spriteWithFrameName(frame.c_str());
    eng::ProgressTimer* bar = picture ? eng::ProgressTimer::create(picture) : nullptr;
    if (!bar) return nullptr;
    bar->setPosition(centre);
    parent->addChild(bar, 1);
    return bar;
}

} // namespace

KvSoulItem* KvSoulItem::create() {
    auto* node = new KvSoulItem();
    return eng::finishCreate(node, node->init());
}

bool KvSoulItem::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("legion_soul_bg.png", "legion_soul_bg.png", "legion_soul_bg.png",
                                          "com_click.wav");
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    const eng::Point centre(size.width / 2, size.height / 2);
    m_button->setPosition(centre);
    addChild(m_button);
    m_bar = radialBar(this, "legion_soul_0.png", centre);
    if (m_bar) m_bar->setPercentage(static_cast<float>(m_percent));
    m_wordName = "legion_soul_word_1_0.png";
    m_word = GeneralUi::sprite(this, m_wordName.c_str(), eng::Point(0.5f, 0.5f), centre, 2);
    return true;
}

int KvSoulItem::progressOf(const KvSoulInfo& soul) {
    // Tested first, so a soul at its top level shows a full bar even where its last step has no
    // length.
    if (soul.lv >= soul.max_lv) return 100;
    // A step without length (or steps out of order in the table) shows an empty bar.
    if (soul.next_up_max_lv <= soul.up_max_lv || soul.lv < soul.up_max_lv) return 0;
    // Multiplying before the integer division keeps the fraction: level 14 in a step from 10 to 20
    // gives 4 * 100 / 10 = 40. The cap holds when the level is already past the step's end but
    // below max_lv.
    return std::min(100, (soul.lv - soul.up_max_lv) * 100 / (soul.next_up_max_lv - soul.up_max_lv));
}

void KvSoulItem::setRes(SoulPoint* point, KvSoulInfo* soul) {
    if (!point || !soul) return;
    m_soul = soul;
    setPosition(eng::Point(point->x, point->y));
    const eng::Point centre(getContentSize().width / 2, getContentSize().height / 2);
    m_wordName =
        "legion_soul_word_" + std::to_string(point->index) + "_" + std::to_string(soul->quality) + ".png";
    if (m_word) m_word->removeFromParentAndCleanup(true);
    m_word = GeneralUi::sprite(this, m_wordName.c_str(), eng::Point(0.5f, 0.5f), centre, 2);
    // The bar is rebuilt only when the quality changes. m_barTag starts at 0, matching the
    // "legion_soul_0.png" bar made in init, so a soul of quality 0 reuses that one.
    if (m_barTag != soul->quality) {
        m_barTag = soul->quality;
        const std::string frame = "legion_soul_" + std::to_string(soul->quality) + ".png";
        if (m_bar) m_bar->removeFromParentAndCleanup(true);
        m_bar = radialBar(this, frame, centre);
    }
    m_percent = progressOf(*soul);
    // Set after the possible swap, since a newly made bar has not been given the percentage yet.
    if (m_bar) m_bar->setPercentage(static_cast<float>(m_percent));
}

} // namespace Korvane
