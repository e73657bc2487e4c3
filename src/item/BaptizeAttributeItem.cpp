#include "item/BaptizeAttributeItem.h"

#include "item/EquipForgeText.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "model/EquipList.h"
#include "model/PackList.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"

#include <string>

namespace Korvane {

BaptizeAttributeItem* BaptizeAttributeItem::create() {
    auto* item = new BaptizeAttributeItem();
    return eng::finishCreate(item, item->init());
}

bool BaptizeAttributeItem::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 274;
    setContentSize(eng::Size(width, 20));
    setAnchorPoint(eng::Point(0, 1));
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(width, 25));
    m_button = KvButton::buttonWithNode(face, "com_click.wav");
    if (!m_button) return false;
    m_button->setPosition(eng::Point(width / 2, 10));
    addChild(m_button);
    m_check = KvCheckBox::CheckBoxWithImages("common_unselected.png", "common_selected.png");
    if (m_check) {
        m_check->getButton()->setIsEnable(false);
        m_check->setPosition(eng::Point(8, 10));
        addChild(m_check, 2);
    }
    return true;
}

std::string BaptizeAttributeItem::valueText(const AddAttrInfo& row) {
    std::string shown = "+" + std::to_string(row.value);
    if (PackList::getValueType(row.attribute) == 2) shown += "%";
    return shown;
}

void BaptizeAttributeItem::setRes(const AddAttrInfo& row) {
    m_info = row;
    if (m_text) m_text->removeFromParent();
    m_text =
        EquipForgeText::label(this, row.name + valueText(row), 9,
                              EquipForgeText::rgb(EquipList::instance()->getAddAttrColor(row.value, row)),
                              eng::Point(20, 20), eng::Point(0, 1));
}

} // namespace Korvane
