// A row of the union list.
#include "union/ApplyUnionItem.h"

#include "frame/KvTextManage.h"
#include "model/UnionModel.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {

// Builds a 441 by 32 row in two steps. create makes the frame picture and both buttons, still
// hidden; setRes then copies the row's data, lets changState pick the button, and adds the texts
// and signet. Presses are not handled here: the list that makes the row sets itself as delegate of
// both buttons and finds the row again by comparing button pointers.
ApplyUnionItem* ApplyUnionItem::create() {
    auto* item = new ApplyUnionItem();
    return eng::finishCreate(item, item->init());
}

bool ApplyUnionItem::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(441, kHeight));
    // Without this frame in the sprite frame cache the row is still built, just without its
    // background.
    if (eng::SpriteFrameCache::instance()->spriteFrameByName("op_talent.png")) {
        eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("op_talent.png");
        frame->setAnchorPoint(eng::Point(0, 1));
        frame->setPosition(eng::Point(0, kHeight));
        addChild(frame);
    }
    m_cancel = KvButton::getCommonButtonV2(commonText("Cancel"), 65540, nullptr);
    m_apply = KvButton::getCommonButtonV2(UnionUi::text("union_43"), 65540, nullptr);
    // Both buttons share one spot, which works because changState shows at most one of them.
    for (KvButton* button : {m_cancel, m_apply}) {
        button->setPosition(eng::Point(415, kHeight - 15));
        button->setVisible(false);
        addChild(button, 1);
    }
    return true;
}

// Meant for one call on a fresh item, as in makeRow: texts and signet are added as new children,
// not replaced. To switch only the buttons, use changState.
void ApplyUnionItem::setRes(const WaitUnion& row) {
    m_row = row;
    changState();
    const Union& one = m_row.unionInfo;
    const float y = kHeight - 16;
    const std::string pic = UnionModel::instance()->getUnionVipInfo(one.vip_lv).pic;
    if (!pic.empty() && eng::SpriteFrameCache::instance()->spriteFrameByName(pic)) {
        eng::Sprite* signet = eng::Sprite::createWithSpriteFrameName(pic);
        signet->setAnchorPoint(eng::Point(0, 1));
        signet->setPosition(eng::Point(1.4f, kHeight - 1.4f));
        addChild(signet);
    }
    // The union list's texts were made readable when they were read.
    const eng::Point mid(0.5f, 0.5f);
    UnionUi::label(this, one.name, 10, UnionUi::kValue, mid, eng::Point(78, y));
    UnionUi::label(this, UnionUi::countryName(one.country), 10, UnionUi::kValue, mid, eng::Point(151, y));
    UnionUi::label(this, one.owner_name, 10, UnionUi::kValue, mid, eng::Point(220, y));
    UnionUi::label(this, std::to_string(one.lv), 10, UnionUi::kValue, mid, eng::Point(295, y));
    UnionUi::label(this, std::to_string(one.member_num), 10, UnionUi::kValue, mid, eng::Point(362, y));
    KvShadowLabel* mark = KvShadowLabel::create(one.simple_name.c_str(), "Arial", 16);
    mark->setPosition(eng::Point(14, kHeight - 15));
    addChild(mark, 2);
}

void ApplyUnionItem::changState() {
    // Full means equal counts: 30 of 30 hides both buttons, even if the player has applied, while
    // 29 of 30 shows one of them.
    const bool full = m_row.unionInfo.member_num == m_row.unionInfo.member_max;
    m_apply->setVisible(!full && !m_row.applied);
    m_cancel->setVisible(!full && m_row.applied);
}

} // namespace Korvane
