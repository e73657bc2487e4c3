/*
 * Draws a general's portrait, profession icon and level over a box button made in init. Each
 * setRes adds new children and removes none, so a card is meant for one general; the info page
 * makes a new card instead of refilling the old one.
 */
#include "general/GeneralNodelItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

GeneralNodelItem* GeneralNodelItem::create() {
    auto* item = new GeneralNodelItem();
    return eng::finishCreate(item, item->init());
}

bool GeneralNodelItem::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("op_box3.png", "op_box3.png", "op_box3.png", "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    return true;
}

void GeneralNodelItem::setRes(GeneralModel* general) {
    if (!general) return;
    const GeneralInfo info = general->info();
    // Portrait and icon share the same corner, so the z orders 1, 2 and 3 keep the icon above the
    // portrait and the level above both.
    m_portrait = GeneralUi::sprite(this, info.pic_1().c_str(), eng::Point(0, 1), eng::Point(2, -2), 1);
    const std::string icon = GeneralUi::professionIcon(info.profession);
    m_profession = GeneralUi::sprite(this, icon.c_str(), eng::Point(0, 1), eng::Point(2, -2), 2);
    m_level = GeneralUi::label(this, GeneralUi::levelText(general->lv), 10, eng::Color3B::WHITE,
                               eng::Point(0, 1), eng::Point(20, -4), 3);
}

} // namespace Korvane
