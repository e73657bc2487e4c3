/*
 * Keeps one row button for the life of the row and remakes the two labels below it on each setRes,
 * since their colour depends on the general's quality. The list that creates the row sets the
 * button's delegate, the row number and the owned flag itself.
 */
#include "general/GeneralItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "ui/KvButton.h"

namespace Korvane {

GeneralItem* GeneralItem::create() {
    auto* item = new GeneralItem();
    return eng::finishCreate(item, item->init());
}

bool GeneralItem::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("general_common_unhero.png", "general_common_hero.png",
                                          "general_common_hero.png", "com_click.wav");
    if (!m_button) return false;
    m_button->setAnchorPoint(eng::Point(0, 1));
    m_button->setPosition(eng::Point(0, 0));
    addChild(m_button);
    return true;
}

void GeneralItem::setRes(GeneralModel* general) {
    m_general = general;
    if (m_name) m_name->removeFromParentAndCleanup(true);
    if (m_level) m_level->removeFromParentAndCleanup(true);
    // Both are cleared at once, so a null general leaves no pointers to removed labels.
    m_name = m_level = nullptr;
    if (!general) return;
    const int rgb = GeneralInfo::qualityColor(general->quality());
    // The colour is packed as red, green, blue from the high byte down: 0xFF8000 gives 255, 128,
    // 0.
    const eng::Color3B color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    const float x = m_button->getContentSize().width / 2;
    m_name = GeneralUi::label(this, general->name(), 9, color, eng::Point(0.5f, 0.5f), eng::Point(x, -11));
    m_level = GeneralUi::label(this, "Lv." + std::to_string(general->lv), 9, color, eng::Point(0.5f, 0.5f),
                               eng::Point(x, -21));
}

} // namespace Korvane
