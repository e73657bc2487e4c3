/*
 * Builds a strip cell in two steps: init lays down the clickable face, then setRes puts the
 * picture and level above it. setRes adds children without removing earlier ones, so it is meant
 * to run once per cell; the strip makes new cells instead of refilling old ones.
 */
#include "item/EquipItem.h"

#include "item/EquipForgeText.h"
#include "model/Equip.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"

#include "engine/FinishCreate.h"

#include <string>

namespace Korvane {

namespace {
constexpr float kCell = 45;
}

EquipItem* EquipItem::create() {
    auto* item = new EquipItem();
    return eng::finishCreate(item, item->init());
}

bool EquipItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kCell, kCell));
    setAnchorPoint(eng::Point(0, 1));
    // The empty node gives the button its 45 x 45 size without a picture, so a cell with no piece
    // has a button too.
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(kCell, kCell));
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setPosition(eng::Point(kCell / 2, kCell / 2));
    addChild(m_button);
    return true;
}

void EquipItem::setRes(Equip* piece) {
    m_piece = piece;
    m_pieceId = piece ? piece->getId() : 0;
    if (!piece) return;
    if (KvSprite* picture = KvSprite::spriteWithFrameName(piece->pic().c_str())) {
        picture->setScale(1.6f);
        picture->setPosition(eng::Point(kCell / 2, kCell / 2));
        addChild(picture, 1);
        m_picture = picture;
    }
    const std::string level = "+" + std::to_string(piece->getEnhancedLv());
    KvStrokeLabel* label =
        KvStrokeLabel::create(level.c_str(), "Arial", 11, EquipForgeText::qualityColor(piece->getQuality()),
                              eng::Color3B(0, 0, 0), 1);
    if (label) {
        label->setAnchorPoint(eng::Point(1, 0));
        label->setPosition(eng::Point(kCell - 4, 2));
        addChild(label, 2);
        m_level = label;
    }
}

void EquipItem::setSel(eng::Node* frame) {
    if (!frame) return;
    // Leaving the old parent drops that parent's reference, which may be the last one. The retain
    // keeps the frame alive until addChild has taken its own.
    frame->retain();
    frame->removeFromParentAndCleanup(false);
    addChild(frame, 10000);
    frame->release();
    frame->setVisible(true);
}

} // namespace Korvane
