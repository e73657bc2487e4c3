/*
 * Shows a piece's picture over a frame button. init builds the frame, and setRes remembers the
 * piece and adds its picture.
 */
#include "general/EquipMakeItem.h"

#include "engine/FinishCreate.h"
#include "frame/KvRCManager.h"
#include "general/GeneralUi.h"
#include "model/Equip.h"
#include "ui/KvButton.h"

namespace Korvane {

EquipMakeItem* EquipMakeItem::create() {
    auto* item = new EquipMakeItem();
    return eng::finishCreate(item, item->init());
}

EquipMakeItem::~EquipMakeItem() {
    // Gives back what setRes cached under this item; the item's address is the key for both calls.
    KvRCManager::releaseResources(this, false);
}

bool EquipMakeItem::init() {
    if (!eng::Node::init()) return false;
    m_button = GeneralUi::pictureButton("op_talent.png", eng::Size(36, 36));
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    return true;
}

void EquipMakeItem::setRes(Equip* piece) {
    if (!piece) return;
    // Stored before the picture is looked up, so a piece without one can still be read through
    // getPiece.
    m_piece = piece;
    const std::string pic = piece->pic();
    if (pic.empty()) return;
    KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
    GeneralUi::sprite(this, pic.c_str(), eng::Point(0, 1), eng::Point(1.4f, -1.4f), 1);
}

} // namespace Korvane
