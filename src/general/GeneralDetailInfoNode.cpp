/*
 * Holds one caption text in a node of fixed size, which the detail panel wraps in a button.
 */
#include "general/GeneralDetailInfoNode.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "general/GeneralUi.h"

namespace Korvane {

GeneralDetailInfoNode* GeneralDetailInfoNode::create() {
    auto* node = new GeneralDetailInfoNode();
    return eng::finishCreate(node, node->init());
}

bool GeneralDetailInfoNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(75, 15));
    m_label = GeneralUi::label(this, "", 12, GeneralUi::kCaption, eng::Point(0, 0), eng::Point(5, 3));
    // Without the label init fails, so setArrString can use it without a test.
    return m_label != nullptr;
}

void GeneralDetailInfoNode::setArrString(const std::string& text) {
    m_label->setString(text);
}

} // namespace Korvane
