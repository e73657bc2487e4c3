// A level's effect strip.
#include "union/UnionEffectListNode.h"

#include "frame/KvRCManager.h"
#include "union/UnionEffectItem.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Keeps a copy of a level's effects and lays out one cell for each in show(), which init() calls
// last because it reads the stored effects and flag. Pictures are cached with this node as the
// owner, and the destructor releases them under the same owner.
UnionEffectListNode* UnionEffectListNode::create(const std::vector<UnionEffect>& effects, bool open) {
    auto* node = new UnionEffectListNode();
    return eng::finishCreate(node, node->init(effects, open));
}

UnionEffectListNode::~UnionEffectListNode() {
    KvRCManager::releaseResources(this, false);
}

bool UnionEffectListNode::init(const std::vector<UnionEffect>& effects, bool open) {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(340, 64));
    m_effects = effects;
    m_open = open;
    show();
    return true;
}

void UnionEffectListNode::show() {
    for (UnionEffectItem* item : m_items)
        item->removeFromParentAndCleanup(true);
    m_items.clear();
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
        // Cached before the cell is created, because the cell looks its picture up while it is
        // being built.
        if (!m_effects[i].info.pic.empty())
            KvRCManager::cacheResource(this, m_effects[i].info.pic.c_str(), nullptr, nullptr);
        UnionEffectItem* item = UnionEffectItem::create(m_effects[i], m_open);
        if (!item) continue;
        // The place follows the effect's index, not the count of cells made: indices 0, 1 and 2
        // stand at 2, 94 and 186, and a cell that failed leaves its gap.
        item->setPosition(eng::Point(92.0f * static_cast<float>(i) + 2, 0));
        addChild(item);
        m_items.push_back(item);
    }
}

} // namespace Korvane
