// An application row.
#include "union/ApplyUserItem.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

// Builds one application row in a single step: init copies the record, then lays out the
// background, name, level and two buttons. The buttons get no delegate here; the list that creates
// the row attaches itself to both.
ApplyUserItem* ApplyUserItem::create(const UnionApplyRec& rec) {
    auto* item = new ApplyUserItem();
    return eng::finishCreate(item, item->init(rec));
}

bool ApplyUserItem::init(const UnionApplyRec& rec) {
    if (!eng::Node::init()) return false;
    m_rec = rec;
    const float w = eng::Director::instance()->getWinSize().width;
    setContentSize(eng::Size(w - 24, kHeight));
    eng::Node* background =
        KvStretchableImage::boxOfFrame("union_member_list.png", eng::Size(w - 34, kHeight));
    background->setAnchorPoint(eng::Point(0, 1));
    // Centres the background on a width of 455, the list's own, whatever the screen width. At 480
    // it is 446 wide and starts at 4.5; at 568 it is 534 wide and starts at -39.5, overhanging
    // both sides equally.
    background->setPosition(eng::Point((455 - (w - 34)) / 2, kHeight));
    addChild(background);
    const eng::Point mid(0.5f, 0.5f);
    // The height works out as 28 - 20 + 6 = 14, the middle of the row, and is shared by texts and
    // buttons.
    UnionUi::label(this, rec.u_name, 10, UnionUi::kValue, mid, eng::Point(74, kHeight - 20 + 6));
    UnionUi::label(this, std::to_string(rec.v_lv), 10, UnionUi::kValue, mid,
                   eng::Point(230, kHeight - 20 + 6));
    m_refuse = KvButton::getCommonButtonV2(commonText("refuse"), 4, nullptr);
    m_refuse->setPosition(eng::Point(372, kHeight - 20 + 6));
    addChild(m_refuse, 1);
    m_agree = KvButton::getCommonButtonV2(commonText("agree"), 65540, nullptr);
    m_agree->setPosition(eng::Point(422, kHeight - 20 + 6));
    addChild(m_agree, 1);
    return true;
}

} // namespace Korvane
