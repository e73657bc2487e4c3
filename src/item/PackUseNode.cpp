/*
 * Gives the inherited picker the pack_86 title through the virtual renderTitle, which setRes calls
 * once the item's name is copied.
 */
#include "item/PackUseNode.h"

#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"

#include "engine/FinishCreate.h"

namespace Korvane {

PackUseNode* PackUseNode::create() {
    auto* node = new PackUseNode();
    return eng::finishCreate(node, node->init());
}

void PackUseNode::renderTitle() {
    showTitle(kvFormatText(KvTextManage::instance()->get("pack_CN.json", "pack_86"), {m_name}));
}

} // namespace Korvane
