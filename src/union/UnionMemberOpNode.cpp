// The member menu.
#include "union/UnionMemberOpNode.h"

#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Draws a small box with three stacked buttons that act on one member. init only builds the
// buttons and gives them no listener; the owning window sets that and reads the member back
// through getRes. setRes must run before the menu is shown for another member, as it both stores
// the member and decides which buttons work.
UnionMemberOpNode* UnionMemberOpNode::create() {
    auto* node = new UnionMemberOpNode();
    return eng::finishCreate(node, node->init());
}

bool UnionMemberOpNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kWidth, kHeight));
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(kWidth, kHeight));
    box->setAnchorPoint(eng::Point(0, 0));
    addChild(box);
    // Each button hangs from top, which then drops by the button's height plus a gap of 1: with
    // buttons 25 high the tops are 78, 52 and 26.
    float top = kHeight - 1;
    for (auto [slot, key] : {std::pair<KvButton**, const char*>{&m_friend, "union_35"},
                             {&m_rank, "union_36"},
                             {&m_fire, "union_37"}}) {
        KvButton* button = KvButton::getCommonButtonV2(UnionUi::text(key), 2, nullptr);
        button->setAnchorPoint(eng::Point(0, 1));
        button->setPosition(eng::Point(1, top));
        top -= button->getContentSize().height + 1;
        addChild(button, 1);
        *slot = button;
    }
    return true;
}

void UnionMemberOpNode::setRes(const UnionMember& member) {
    m_member = member;
    // Player and owner are looked up on each call, so a change of owner shows the next time a
    // member is set.
    const int self = UserData::instance()->getUid();
    const bool other = member.uid != self;
    const bool owner = UnionModel::instance()->owner_uid == self;
    m_friend->setIsEnable(other);
    m_rank->setIsEnable(other && owner);
    m_fire->setIsEnable(other && owner);
}

} // namespace Korvane
