/*
 * Lays out a fixed set of items that start empty and are filled one by one through addSkill, while
 * selection and level changes are handed on to the items.
 */
#include "general/KvSelSkillNode.h"

#include "engine/FinishCreate.h"
#include "general/KvSelSkillItem.h"

namespace Korvane {

KvSelSkillNode* KvSelSkillNode::create() {
    auto* node = new KvSelSkillNode();
    return eng::finishCreate(node, node->init());
}

bool KvSelSkillNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(210, 203));
    for (int i = 0; i < kItems; ++i) {
        KvSelSkillItem* item = KvSelSkillItem::create();
        if (!item) return false;
        item->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // Fills rows from left to right and downwards: index 4 is column 1 of row 1, at x 105 and
        // y 93.
        item->setPosition(eng::Point(45 + 60.0f * (i % 3), 153 - 60.0f * (i / 3)));
        addChild(item);
        m_items.push_back(item);
    }
    return true;
}

KvSelSkillItem* KvSelSkillNode::addSkill(SkillModel* skill) {
    for (KvSelSkillItem* item : m_items) {
        // The search starts at the first item each time, so skills stand in the order they were
        // added.
        if (item->getSkill()) continue;
        item->setRes(skill);
        return item;
    }
    return nullptr;
}

void KvSelSkillNode::setSel(KvSelSkillItem* item, eng::Node* frame) {
    if (item) item->setSel(frame);
}

void KvSelSkillNode::changeLV() {
    for (KvSelSkillItem* item : m_items)
        item->changeLV();
}

} // namespace Korvane
