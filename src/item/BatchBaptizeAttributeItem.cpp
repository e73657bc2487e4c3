/*
 * Draws one candidate row of the batch dialog; setRes keeps the attribute data and rebuilds the
 * label from it, so a row may be given new data at any time.
 */
#include "item/BatchBaptizeAttributeItem.h"

#include "item/EquipForgeText.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "model/EquipList.h"

#include <string>

namespace Korvane {

BatchBaptizeAttributeItem* BatchBaptizeAttributeItem::create() {
    auto* item = new BatchBaptizeAttributeItem();
    return eng::finishCreate(item, item->init());
}

void BatchBaptizeAttributeItem::setRes(const AddAttrInfo& row) {
    m_info = row;
    // The old label goes first, or a second call would draw over it. A row with the range 5 to 20
    // ends in "(5-20)".
    if (m_text) m_text->removeFromParent();
    const std::string shown = row.name + valueText(row) + " (" + std::to_string(row.min_value) + "-" +
                              std::to_string(row.max_value) + ")";
    m_text = EquipForgeText::label(
        this, shown, 8, EquipForgeText::rgb(EquipList::instance()->getAddAttrColor(row.value, row)),
        eng::Point(20, 16), eng::Point(0, 1));
}

} // namespace Korvane
