/*
 * Builds the small pieces that battle panels place in their headers and page controls. Each
 * builder adds its piece to the given parent, and all but the versus marks return it so that the
 * caller can adjust it later. Header positions are worked out from the window size, with y growing
 * upwards.
 */
#include "battle/BattleUi.h"

#include "engine/Director.h"
#include "frame/KvColors.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"

namespace Korvane {
namespace BattleUi {

eng::Size win() {
    return eng::Director::instance()->getWinSize();
}

// Never hands back the failed lookup: the empty sprite lets callers chain on the result, as
// versusMarks does with setFlipX.
KvSprite* picture(eng::Node* parent, const char* frame, const eng::Point& at, int z) {
    KvSprite* sprite = KvSprite::spriteWithFrameName(frame);
    if (!sprite) sprite = KvSprite::createSpriteInit();
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// The caption must be appended before the number, since the number is found as run 1. The centre
// anchor makes the line grow equally to both sides as the score gains digits.
KvColorLabel* scoreLine(eng::Node* parent, const char* key, int score, const eng::Color3B& valueColor,
                        const eng::Point& at, int z) {
    KvColorLabel* line = KvColorLabel::label();
    line->appendString(commonText(key), kColorGold, "Arial", 10);
    line->appendString(KvString::format("%d", score)->getCString(), valueColor, "Arial", 10);
    line->setAnchorPoint(eng::Point(0.5f, 0.5f));
    line->setPosition(at);
    parent->addChild(line, z);
    return line;
}

// In a 480 x 320 window the marks sit at y 304, with the swords at x 160 and 320 around the centre
// at 240.
void versusMarks(eng::Node* parent, int z) {
    const eng::Size w = win();
    picture(parent, "com_vs.png", eng::Point(w.width / 2, w.height - 16), z);
    picture(parent, "com_sword.png", eng::Point(w.width / 2 - 80, w.height - 16), z);
    picture(parent, "com_sword.png", eng::Point(w.width / 2 + 80, w.height - 16), z)->setFlipX(true);
}

// In a 480 x 320 window the scores are centred at x 170 and 310 and the button at x 420; a
// scoutsDrop of 40 puts the button at y 280. The z argument applies to the score lines only.
ScoreHeader scoreHeader(eng::Node* parent, KvButtonDelegate* delegate, int ours, int enemy,
                        const eng::Color3B& valueColor, int z, float scoutsDrop) {
    const eng::Size w = win();
    ScoreHeader header;
    header.ours =
        scoreLine(parent, "our_warscore", ours, valueColor, eng::Point(w.width / 2 - 70, w.height - 16), z);
    header.enemy = scoreLine(parent, "emeny_warscore", enemy, valueColor,
                             eng::Point(w.width / 2 + 70, w.height - 16), z);
    header.scouts =
        KvButton::buttonWithImages("com_scouts.png", "com_scouts.png", "com_scouts.png", "com_click.wav");
    header.scouts->setPosition(eng::Point(w.width / 2 + 180, w.height - scoutsDrop));
    header.scouts->m_delegate = delegate;
    parent->addChild(header.scouts, 1);
    return header;
}

// One right-pointing picture serves both directions, so a backward arrow mirrors the button's
// face. The caller has to make the arrow visible when there is a page to turn to.
KvButton* pageArrow(eng::Node* parent, KvButtonDelegate* delegate, bool flipped, const eng::Point& at,
                    int z) {
    KvButton* button =
        KvButton::buttonWithImages("two_right.png", "two_right.png", "two_right.png", "com_click.wav");
    button->setPosition(at);
    if (flipped && button->getFace()) button->getFace()->setFlipX(true);
    button->setVisible(false);
    button->m_delegate = delegate;
    parent->addChild(button, z);
    return button;
}

} // namespace BattleUi
} // namespace Korvane
