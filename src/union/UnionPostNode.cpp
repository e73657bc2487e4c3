// The announcement block.
#include "union/UnionPostNode.h"

#include "frame/KvRCHelper.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

namespace Korvane {

UnionPostNode* UnionPostNode::create(const eng::Size& size) {
    auto* node = new UnionPostNode();
    return eng::finishCreate(node, node->init(size));
}

bool UnionPostNode::init(const eng::Size& size) {
    // The size is set only after the base init() and before blockTitle(), which centres the title
    // on the block's width.
    if (!eng::Node::init()) return false;
    setContentSize(size);
    UnionUi::blockTitle(this, "union_baseinfo_title3.png");
    // The text wraps at 200 wide. Hung by its top left corner at y 234, the 230 high box reaches
    // down to 4 and stays under the divider at 247.
    m_desc = eng::LabelTTF::create("", "Arial", 11, eng::Size(200, 230), eng::TextHAlignment::Left);
    m_desc->setColor(UnionUi::kValue);
    m_desc->setAnchorPoint(eng::Point(0, 1));
    m_desc->setPosition(eng::Point(14, 234));
    addChild(m_desc);
    m_edit = KvButton::buttonWithImages("union_button_up.png", "union_button_over.png", "union_button_up.png",
                                        nullptr);
    m_edit->setPosition(eng::Point(size.width / 2, 54));
    // Decided once, when the block is built: updateDesc() refreshes the text alone, so a change of
    // owner needs a new block.
    m_edit->setVisible(UserData::instance()->getUid() == UnionModel::instance()->owner_uid);
    addChild(m_edit);
    updateDesc();
    return true;
}

void UnionPostNode::updateDesc() {
    m_desc->setString(KvRCHelper::serverText(UnionModel::instance()->desc));
}

} // namespace Korvane
