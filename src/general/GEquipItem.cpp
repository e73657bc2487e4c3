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
    m_button = KvButton::buttonWithImages("com_op_talent_small.png", "com_op_talent_small.png",
                                          "com_op_talent_small.png", "com_click.wav");
    if (!m_button) {
        eng::Node* face = eng::Node::create();
        face->setContentSize(eng::Size(30, 30));
        m_button = KvButton::buttonWithNode(face, "com_click.wav");
    }
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    return true;
}

void GEquipItem::setRes(PackGrid* slot) {
    m_grid = slot;
    if (!slot || !slot->item) return;
    GeneralUi::sprite(this, slot->item->pic().c_str(), eng::Point(0, 1), eng::Point(1.6f, -1.8f), 1);
}

} // namespace Korvane
