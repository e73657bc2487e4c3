#include "general/KvSelGeneralList.h"

#include "engine/FinishCreate.h"
#include "general/GeneralUi.h"
#include "general/KvSelGeneralListDelegate.h"
#include "general/KvSelGeneralNode.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

#include <cmath>

namespace Korvane {

KvSelGeneralList* KvSelGeneralList::create() {
    auto* node = new KvSelGeneralList();
    return eng::finishCreate(node, node->init());
}

KvSelGeneralList::~KvSelGeneralList() {
    if (m_selection) m_selection->release();
}

bool KvSelGeneralList::init() {
    if (!eng::Node::init()) return false;
    m_selection = GeneralUi::box(nullptr, "ui_grid_sel.png", eng::Size(98, 78), eng::Point(0.5f, 0.5f),
                                 eng::Point(0, 0));
    if (!m_selection) return false;
    m_selection->retain();
    m_selection->setVisible(false);
    setContentSize(eng::Size(440, 210));
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(getContentSize());
    m_clip->setPosition(eng::Point(0, 0));
    addChild(m_clip);
    m_arrow = GeneralUi::sprite(this, "ui_arrow_one.png", eng::Point(0.5f, 0), eng::Point(220, 0), 5);
    if (m_arrow) {
        KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
        m_arrow->setVisible(false);
    }
    return true;
}

void KvSelGeneralList::show(int mode) {
    if (m_selection->getParent()) m_selection->removeFromParentAndCleanup(false);
    m_selection->setVisible(false);
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_scroll = nullptr;
    m_cells.clear();
    m_current = nullptr;
    auto* scroll = new KvScrollLayer();
    m_scroll = eng::finishCreate(scroll, scroll->initWithFrameSize(getContentSize()));
    if (!m_scroll) return;
    if (KvXScrollLayer* inner = m_scroll->getInnerLayer()) inner->m_scrollEnabled = false;
    m_scroll->m_delegate = this;
    m_scroll->setPosition(eng::Point(5, 0));
    m_clip->addChild(m_scroll);
    eng::Size cell;
    for (GeneralModel* general : GeneralListModel::instance()->getGeneralList()) {
        if (!general) continue;
        if (mode == 0 && general->c_id != 0) continue;
        if (mode == 1 && general->teamPos != 0) continue;
        KvSelGeneralNode* node = KvSelGeneralNode::create();
        if (!node) continue;
        if (m_cells.empty()) cell = node->getContentSize();
        const std::size_t i = m_cells.size();
        node->setPosition(eng::Point((cell.width + 25) * static_cast<float>(i % kPerRow) + 10,
                                     (cell.height + 10) * static_cast<float>(i / kPerRow) + 5));
        node->setRes(general);
        node->m_button->m_delegate = this;
        m_scroll->addChild(node);
        m_cells.push_back(node);
    }
    const float rows = std::ceil(static_cast<float>(m_cells.size()) / kPerRow);
    m_scroll->setContentSize(eng::Size(getContentSize().width, rows * (cell.height + 10) + 15));
    m_scroll->scrollToTop();
}

KvSelGeneralNode* KvSelGeneralList::getItem(int gId) const {
    for (KvSelGeneralNode* cell : m_cells)
        if (cell->m_general && cell->m_general->g_id == gId) return cell;
    return nullptr;
}

void KvSelGeneralList::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
}

void KvSelGeneralList::onButtonClick(KvButton* button) {
    for (KvSelGeneralNode* cell : m_cells) {
        if (cell->m_button != button) continue;
        if (cell == m_current) return;
        m_current = cell;
        cell->setSel(m_selection);
        if (m_delegate) m_delegate->onSelGeneralSel(cell);
        return;
    }
}

} // namespace Korvane
