/*
 * Shows the equipment on sale one page at a time: init builds the list and the page label, and
 * showPage draws both from the page number that the list itself holds.
 */
#include "item/EquipSellPanel.h"

#include "item/EquipForgeText.h"
#include "item/ItemParts.h"
#include "item/SellListNode.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"

#include <string>

namespace Korvane {

bool EquipSellPanel::init() {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(EquipForgeText::text("pack_115"), eng::Size(width, 250))) return false;
    const eng::Size boxSize(width - 12, 219);
    ItemParts::bodyBox(getContent(), boxSize, eng::Point(width / 2, 7));
    m_list = SellListNode::create();
    // showPage uses m_list untested, so init stops here without it.
    if (!m_list) return false;
    m_list->m_delegate = this;
    m_list->setPosition(eng::Point(14, 256));
    getContent()->addChild(m_list, 2);
    m_pageLabel = EquipForgeText::label(getContent(), "", 11, EquipForgeText::kValue,
                                        eng::Point(width / 2, 14), eng::Point(0.5f, 0.5f));
    showPage();
    return true;
}

// Called after each setPage, so that the rows and a label such as 2/3 agree.
void EquipSellPanel::showPage() {
    m_list->show();
    m_pageLabel->setString(std::to_string(m_list->getPage()) + "/" + std::to_string(m_list->getPageCount()));
}

void EquipSellPanel::rightHandler() {
    if (m_list->getPage() >= m_list->getPageCount()) return;
    m_list->setPage(m_list->getPage() + 1);
    showPage();
}

// Pages count from 1, so page 1 is the lower stop.
void EquipSellPanel::leftHandler() {
    if (m_list->getPage() <= 1) return;
    m_list->setPage(m_list->getPage() - 1);
    showPage();
}

void EquipSellPanel::onButtonClick(KvButton* button) {
    KvPanelV2::onButtonClick(button);
}

void EquipSellPanel::onSellListSel(SellItem* item) {
    (void)item;
}

} // namespace Korvane
