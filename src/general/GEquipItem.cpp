/*
 * Shows a bag slot's picture over a small frame button, and keeps the slot so that a listener can
 * find it from the touched item.
 */
#include "general/GEquipItem.h"

#include "engine/FinishCreate.h"
#include "general/GeneralUi.h"
#include "model/IPackItem.h"
#include "model/PackGrid.h"
#include "ui/KvButton.h"

namespace Korvane {

GEquipItem* GEquipItem::create() {
    auto* item = new GEquipItem();
    return eng::finishCreate(item, item->init());
}

bool GEquipItem::init() {
    if (!eng::Node::init()) return false;
    m_button = GeneralUi::pictureButton("com_op_talent_small.png", eng::Size(30, 30));
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    return true;
}

void GEquipItem::setRes(PackGrid* slot) {
    m_grid = slot;
    // The slot is remembered even when it is empty; only the picture is left out.
    if (!slot || !slot->item) return;
    GeneralUi::sprite(this, slot->item->pic().c_str(), eng::Point(0, 1), eng::Point(1.6f, -1.8f), 1);
}

} // namespace Korvane
