/*
 * Draws one selectable attribute row. init builds the button and check box, and setRes then adds
 * the coloured text. The row does not handle its own clicks: the list that owns it sets itself as
 * the button's delegate.
 */
#include "item/BaptizeAttributeItem.h"

#include "item/CheckedRows.h"
#include "item/EquipForgeText.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "model/EquipList.h"
#include "model/PackList.h"

#include <string>

namespace Korvane {

BaptizeAttributeItem* BaptizeAttributeItem::create() {
    auto* item = new BaptizeAttributeItem();
    return eng::finishCreate(item, item->init());
}

bool BaptizeAttributeItem::init() {
    return eng::Node::init() && buildCheckedRow(this, 0, m_button, m_check);
}

// A value of 12 gives "+12", or "+12%" when the attribute's value type is 2.
std::string BaptizeAttributeItem::valueText(const AddAttrInfo& row) {
    std::string shown = "+" + std::to_string(row.value);
    if (PackList::getValueType(row.attribute) == 2) shown += "%";
    return shown;
}

// May be called again on the same row: the old label is removed first, otherwise two texts would
// overlap.
void BaptizeAttributeItem::setRes(const AddAttrInfo& row) {
    m_info = row;
    if (m_text) m_text->removeFromParent();
    m_text =
        EquipForgeText::label(this, row.name + valueText(row), 9,
                              EquipForgeText::rgb(EquipList::instance()->getAddAttrColor(row.value, row)),
                              eng::Point(20, 20), eng::Point(0, 1));
}

} // namespace Korvane
