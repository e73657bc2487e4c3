/*
 * Lays out talent icons and moves a single selection frame among them. setRes only looks up the
 * talents; show has to follow to create the items, and setChoose or a click then picks one. The
 * frame becomes a child of the chosen item, so it must be brought back before the items are
 * removed.
 */
#include "general/TalentStripNode.h"

#include "engine/Director.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "general/GeneralUi.h"
#include "general/TalentItem.h"
#include "model/GeneralListModel.h"
#include "ui/KvButton.h"

#include <algorithm>

namespace Korvane {

namespace {

const eng::Point kFramePlace(-3.6f, 3.6f);

} // namespace

TalentStripNode::~TalentStripNode() {
    KvRCManager::releaseResources(this, false);
}

bool TalentStripNode::init() {
    if (!eng::Node::init()) return false;
    m_selection =
        GeneralUi::box(this, "common_check.png", eng::Size(36, 36), eng::Point(0, 1), kFramePlace, 10000);
    if (!m_selection) return false;
    m_selection->setVisible(false);
    return true;
}

void TalentStripNode::setRes(const std::vector<int>& ids) {
    m_talents.clear();
    GeneralListModel* model = GeneralListModel::instance();
    for (int id : ids)
        m_talents.push_back(model->getTalentInfo(id));
}

void TalentStripNode::show() {
    // The frame may sit inside a chosen item and would be removed along with it, so the strip
    // takes it back first.
    KvNodeHelper::nodeChangeParent(m_selection, this, 10000);
    m_selection->setVisible(false);
    for (TalentItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    m_current = nullptr;
    // With a window 477 wide, a margin of 157 and 8 slots, the items stand 40 apart.
    const float pitch =
        (eng::Director::instance()->getWinSize().width - m_margin) / static_cast<float>(m_slots);
    for (std::size_t i = 0; i < m_talents.size(); ++i) {
        TalentItem* item = newItem();
        if (!item) continue;
        // Pictures are cached under the strip as owner, which is what the destructor releases.
        if (!m_talents[i].pic.empty())
            KvRCManager::cacheResource(this, m_talents[i].pic.c_str(), nullptr, nullptr);
        item->setAnchorPoint(eng::Point(0, 1));
        item->setPosition(eng::Point(static_cast<float>(i % kPerRow) * pitch, 0));
        if (m_itemScale != 1) item->setScale(m_itemScale);
        item->setRes(m_talents[i]);
        item->m_button->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
}

void TalentStripNode::choose(TalentItem* item) {
    // Set before onChosen, so a listener asking for the current talent gets the new one.
    m_current = item;
    m_selection->setPosition(kFramePlace);
    item->setSel(m_selection);
    onChosen(item);
}

void TalentStripNode::setChoose(unsigned char index) {
    if (m_items.empty()) return;
    // An index of 200 with 5 items picks item 4. Unlike a click, this reports the choice again
    // even if the item is already chosen.
    choose(m_items[std::min<std::size_t>(index, m_items.size() - 1)]);
}

void TalentStripNode::onButtonClick(KvButton* button) {
    for (TalentItem* item : m_items) {
        if (item->m_button != button) continue;
        // Clicking the chosen talent again does nothing, so the owner isn't told twice.
        if (item != m_current) choose(item);
        return;
    }
}

} // namespace Korvane
