/*
 * Lays out one cell per soldier type in three tiers and turns a press on a cell into a call to the
 * delegate, followed by closing. The cells are kept per tier, and a press is matched to its cell
 * by comparing button pointers. One mark is shared by the cells and moves to the chosen one. While
 * the legion guide runs, the panel also registers guide targets and finishes guide steps, once
 * when shown and once on a press of one of the first three cells of tier 1.
 */
#include "general/KvSelSoldierPanel.h"

#include "frame/KvRCManager.h"
#include "general/GeneralUi.h"
#include "general/KvSelSoldierNode.h"
#include "general/KvSelSoldierPanelDelegate.h"
#include "model/Errand.h"
#include "model/SoldierModelList.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// getRow returns a reference, so the empty row for a tier outside 1..3 must outlive the call.
const std::vector<KvSelSoldierNode*> kNoRow;

} // namespace

KvSelSoldierPanel::~KvSelSoldierPanel() {
    KvRCManager::releaseResources(this, false);
}

bool KvSelSoldierPanel::init(SoldierModel* current) {
    if (!KvPanelV2::init("选兵", eng::Size(468, 288))) return false;
    m_current = current;
    eng::Node* content = getContent();
    const float cx = content->getContentSize().width / 2;
    GeneralUi::sprite(content, "barrack_soldier_lv1.png", eng::Point(0.5f, 0.5f), eng::Point(cx, 240));
    GeneralUi::sprite(content, "barrack_soldier_lv2.png", eng::Point(0.5f, 0.5f), eng::Point(cx, 175));
    GeneralUi::sprite(content, "barrack_soldier_lv3.png", eng::Point(0.5f, 0.5f), eng::Point(cx, 85));
    m_mark = GeneralUi::sprite(content, "com_develop_right.png", eng::Point(0.5f, 0.5f), eng::Point(0, 0), 1);
    // Stays hidden until a cell takes it, so nothing is marked when current is null.
    if (m_mark) m_mark->setVisible(false);

    SoldierModelList* soldiers = SoldierModelList::instance();
    for (int tier = 1; tier <= 3; ++tier) {
        std::vector<SoldierModel*> types;
        soldiers->getSoldierlist(tier, types);
        for (std::size_t i = 0; i < types.size(); ++i) {
            KvSelSoldierNode* cell = KvSelSoldierNode::create(types[i]);
            // Positions come from i, so a cell that could not be made leaves its place empty on
            // screen, while m_rows holds no entry for it.
            if (!cell) continue;
            const eng::Size size = cell->getContentSize();
            const float f = static_cast<float>(i);
            if (tier == 1) {
                cell->setPosition(eng::Point(10 + f * size.width, 205));
            } else {
                const float base = tier == 2 ? 130 : 40;
                cell->setPosition(eng::Point(10 + static_cast<float>(i % 3) * size.width,
                                             base - static_cast<float>(i / 3) * size.height));
            }
            cell->m_button->m_delegate = this;
            content->addChild(cell, 2);
            m_rows[tier - 1].push_back(cell);
            if (current && types[i] == current) cell->setSel(m_mark);
        }
    }
    Errand* errand = Errand::instance();
    if (errand->isLegionGuide()) {
        const int ids[3] = {205026, 205027, 205028};
        // Also bounded by the row's size, as tier 1 may hold fewer than three cells.
        for (std::size_t i = 0; i < 3 && i < m_rows[0].size(); ++i)
            errand->registerGuideData(ids[i], 28, m_rows[0][i]);
    }
    return true;
}

const std::vector<KvSelSoldierNode*>& KvSelSoldierPanel::getRow(int tier) const {
    return tier >= 1 && tier <= 3 ? m_rows[tier - 1] : kNoRow;
}

void KvSelSoldierPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    Errand* errand = Errand::instance();
    if (errand->isLegionGuide()) errand->guideStepFinish();
}

void KvSelSoldierPanel::onButtonClick(KvButton* button) {
    for (int tier = 0; tier < 3; ++tier) {
        for (std::size_t i = 0; i < m_rows[tier].size(); ++i) {
            KvSelSoldierNode* cell = m_rows[tier][i];
            if (cell->m_button != button) continue;
            cell->setSel(m_mark);
            Errand* errand = Errand::instance();
            // tier counts from 0 here, so this matches the same three tier 1 cells that init
            // registered for the guide.
            if (tier == 0 && i < 3 && errand->isLegionGuide()) errand->guideStepFinish();
            // Choosing the current type again is not reported, yet the panel closes just the same.
            if (m_delegate && cell->m_soldier != m_current) m_delegate->onSelSoldier(cell->m_soldier);
            onClose();
            return;
        }
    }
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
