#include "general/IconListNode.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "frame/KvRCManager.h"
#include "general/GeneralUi.h"
#include "general/IconItem.h"
#include "general/IconListDelegate.h"
#include "model/GeneralListModel.h"
#include "ui/KvButton.h"

#include <algorithm>

namespace Korvane {

IconListNode* IconListNode::create() {
    auto* node = new IconListNode();
    return eng::finishCreate(node, node->init());
}

IconListNode::~IconListNode() {
    if (m_selection) m_selection->release();
    KvRCManager::releaseResources(this, false);
}

bool IconListNode::init() {
    if (!eng::Node::init()) return false;
    m_selection = GeneralUi::box(nullptr, "common_check.png", eng::Size(36, 36), eng::Point(0, 1),
                                 eng::Point(-3.6f, 3.6f));
    if (!m_selection) return false;
    m_selection->retain();
    m_selection->setVisible(false);
    return true;
}

void IconListNode::setRes(const std::vector<int>& ids) {
    m_talents.clear();
    GeneralListModel* generals = GeneralListModel::instance();
    for (int id : ids)
        m_talents.push_back(generals->getTalentInfo(id));
}

void IconListNode::show() {
    const float pitch = (eng::Director::instance()->getWinSize().width - 200) / 9;
    if (m_selection->getParent()) m_selection->removeFromParentAndCleanup(false);
    m_selection->setVisible(false);
    for (IconItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    m_selected = nullptr;
    for (std::size_t i = 0; i < m_talents.size(); ++i) {
        IconItem* item = IconItem::create();
        if (!item) continue;
        if (!m_talents[i].pic.empty())
            KvRCManager::cacheResource(this, m_talents[i].pic.c_str(), nullptr, nullptr);
        item->setAnchorPoint(eng::Point(0, 1));
        item->setPosition(eng::Point(static_cast<float>(i % 8) * pitch, 0));
        item->setScale(0.95f);
        item->setRes(m_talents[i]);
        item->getButton()->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
}

void IconListNode::select(IconItem* item) {
    m_selected = item;
    m_selection->setPosition(eng::Point(-3.6f, 3.6f));
    item->setSel(m_selection);
    if (m_listener) m_listener->onIconListSel(item);
}

void IconListNode::setChoose(unsigned char index) {
    if (m_items.empty()) return;
    select(m_items[std::min<std::size_t>(index, m_items.size() - 1)]);
}

void IconListNode::onButtonClick(KvButton* button) {
    for (IconItem* item : m_items) {
        if (item->getButton() != button) continue;
        if (item != m_selected) select(item);
        return;
    }
}

} // namespace Korvane
